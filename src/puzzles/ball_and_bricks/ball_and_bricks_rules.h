// The rules of ball and bricks, apart from its pictures and its physics: the blocks of the field and
// their kinds, what a ball's hit does to a block and earns, which blocks an explosion takes, the kinds of
// the balls in play and of the items falling, the paddle's size, the speed, the launch, the lives, and
// when the field is cleared.
#pragma once

#include <map>
#include <utility>
#include <vector>

namespace sprout::ball_and_bricks {

// Cells are numbered from 1, down each column, column after column.
constexpr int kRows = 40;

// GIDs 1 to 4 are plain blocks in four colours.
enum class BlockKind { LastPlain = 4, Boom = 5, Wall = 6, Wood = 7 };
enum class BallKind { Normal = 1, Boom = 2 };
enum class ItemKind { BoomBalls = 1, Life, Longer, Slow, Split, Dead, Fast, Shorter };
enum class Speed { Slow = 1, Normal, Fast };

constexpr int kStartingLives = 3;
constexpr int kStartingPaddleSize = 3;
constexpr int kLargestPaddleSize = 7;

// What a ball's hit does to a block.
enum class Hit {
  Nothing,  // the block was broken earlier in the same step
  Bounce,   // a wall block, which only an explosion takes
  Soften,   // wood, which then turns plain
  Break,    // a plain block, which then goes
  Explode,  // a boom block, or any block that a boom ball hits
};

class Field {
 public:
  // Every kind but the wall counts towards clearing the field.
  void lay(int cell, BlockKind kind);
  // Of a block still on the field.
  BlockKind at(int cell) const { return blocks.at(cell).kind; }
  bool isCleared() const { return cleared == total; }

  // A normal ball, under a number that no other ball or item has had.
  int addBall();
  BallKind ballKind(int ball) const { return balls.at(ball); }
  void loseBall(int ball) { balls.erase(ball); }
  bool isOutOfBalls() const { return balls.empty(); }
  // Every ball in play becomes a boom ball until it is lost; later balls are normal.
  void armBalls();

  // An item falling from a hit block, under a number of its own, until it is caught or falls out.
  int dropItem(ItemKind kind);
  ItemKind itemKind(int item) const { return items.at(item); }
  void loseItem(int item) { items.erase(item); }

  // A plain block that the hit breaks is gone at once for a second hit in the same step, and leaves the
  // field when it is removed. Breaking it earns the money of a hit.
  Hit hit(int ball, int cell);
  void remove(int cell);
  // Turns a wood block into a plain one of that colour.
  void soften(int cell, BlockKind plain) { blocks.at(cell).kind = plain; }
  // Takes the cell's block and its neighbours above, below, left and right, walls too, and gives the
  // cells whose blocks it took, the cell first. A boom block among them does not go off itself. Each
  // block taken earns the money of one hit.
  std::vector<int> explode(int cell);

  // A hit earns the more, the sooner it follows the one before, counted in steps of the physics.
  void nextStep() { ++step; }
  int money() const { return money_; }
  // Of the latest hit, for each block that it took.
  int hitMoney() const { return hitMoney_; }

  // The paddle is 1 to 7 units wide. Gives whether it took the size, which it does only within them.
  bool resizePaddle(int size);
  int paddleSize() const { return paddleSize_; }
  // The sideways speed that a bounce gives a ball for each metre off the paddle's middle: a short paddle
  // steers more sharply.
  int bounceFactor() const { return kLargestPaddleSize + 1 - paddleSize_; }

  Speed speed() const { return speed_; }
  // Metres a second upwards for a ball launched, split off or bounced off the paddle.
  float upwardSpeed() const;
  // Gives the factor by which the balls in play change their speed, which the slow and the fast item
  // apply again on each catch.
  float changeSpeed(Speed speed);

  // The balls waiting on the paddle go. False if they had gone already.
  bool launch() { return !std::exchange(isLaunched_, true); }
  bool isLaunched() const { return isLaunched_; }

  int lives() const { return lives_; }
  // Not once the last life is gone: a life caught after the loss would open the attempt again.
  void gainLife() {
    if (lives_ > 0) ++lives_;
  }
  // For the last ball lost. With a life left, the paddle, the speed and the launch start over for the
  // next ball. Gives whether a life is left.
  bool loseLife();

  // The clock has reached 0, which loses the attempt.
  void runOutOfTime() { isTimeUp = true; }
  // Neither won nor lost: a lost ball costs a life only then, although the balls play on until the result
  // shows.
  bool isAttemptOpen() const { return !isCleared() && lives_ > 0 && !isTimeUp; }

 private:
  struct Block {
    BlockKind kind;
    bool isBroken = false;
  };

  int scoreHit();

  std::map<int, Block> blocks;
  int total = 0;
  int cleared = 0;
  int step = 1;  // the one under way, whose contacts the hits come from
  int lastHitStep = 0;
  int hitMoney_ = 0;
  int money_ = 0;
  int paddleSize_ = kStartingPaddleSize;
  Speed speed_ = Speed::Normal;
  bool isLaunched_ = false;
  int lives_ = kStartingLives;
  bool isTimeUp = false;
  std::map<int, BallKind> balls;
  std::map<int, ItemKind> items;
  int lastNumber = 0;  // of a ball or an item
};

}  // namespace sprout::ball_and_bricks
