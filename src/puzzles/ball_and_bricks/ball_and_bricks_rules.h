// The rules of ball and bricks, apart from its pictures and its physics: the blocks of the field and
// their kinds, what a ball's hit does to a block, which blocks an explosion takes, the kinds of the balls
// in play and of the items falling, and when the field is cleared.
#pragma once

#include <map>
#include <vector>

namespace sprout::ball_and_bricks {

// Cells are numbered from 1, down each column, column after column.
constexpr int kRows = 40;

// GIDs 1 to 4 are plain blocks in four colours.
enum class BlockKind { LastPlain = 4, Boom = 5, Wall = 6, Wood = 7 };
enum class BallKind { Normal = 1, Boom = 2 };
enum class ItemKind { BoomBalls = 1, Life, Longer, Slow, Split, Dead, Fast, Shorter };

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
  // Every ball in play becomes a boom ball until it is lost; later balls are normal.
  void armBalls();

  // An item falling from a hit block, under a number of its own, until it is caught or falls out.
  int dropItem(ItemKind kind);
  ItemKind itemKind(int item) const { return items.at(item); }
  void loseItem(int item) { items.erase(item); }

  // A plain block that the hit breaks is gone at once for a second hit in the same step, and leaves the
  // field when it is removed.
  Hit hit(int ball, int cell);
  void remove(int cell);
  // Turns a wood block into a plain one of that colour.
  void soften(int cell, BlockKind plain) { blocks.at(cell).kind = plain; }
  // Takes the cell's block and its neighbours above, below, left and right, walls too, and gives the
  // cells whose blocks it took, the cell first. A boom block among them does not go off itself.
  std::vector<int> explode(int cell);

 private:
  struct Block {
    BlockKind kind;
    bool isBroken = false;
  };

  std::map<int, Block> blocks;
  int total = 0;
  int cleared = 0;
  std::map<int, BallKind> balls;
  std::map<int, ItemKind> items;
  int lastNumber = 0;  // of a ball or an item
};

}  // namespace sprout::ball_and_bricks
