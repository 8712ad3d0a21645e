// Ball and bricks: the child slides a paddle to bounce balls into a picture made of blocks.
// game_sence21.cpp holds the field and its blocks; paddle_and_balls.cpp the moving parts and the items;
// ball_and_bricks_rules.h what the blocks, balls and items in play are, what a hit does to a block and
// earns, and the paddle's size, the speed, the launch and the lives.
#pragma once

#include <map>

#include "frame/physics_scene.h"
#include "puzzles/ball_and_bricks/ball_and_bricks_rules.h"

namespace sprout {

class GameSence21 : public PhysicsScene {
 public:
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence21(int id);

 private:
  // Balls share a negative group, so they pass through each other.
  enum Group { kBall = -1, kPaddle = 2, kBlock = 3, kItem = 4, kWall = 5 };

  static constexpr int kPieceDepth = 2;

  bool build() override;
  void afterStep() override;
  GameState onTimeUp() override;
  void onContact(const Contact& contact) override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;

  void makeB2bodyByTmxGid(int gid, int column, int row);
  // A block shows the kind of its cell in the field, and its tag is the cell.
  void addBlock(int cell, const Rect& area);
  void addWall(int type, Vec2 position);
  void hitBlock(const Actor& ball, const Actor& block);
  void mayDropItem(const Actor& block, int percentChance);
  void removeBlock(int cell);
  void boon(int cell);
  void woodBlockChangeNormalBlock(int cell);
  // Shows the money of a hit rising from where it was earned.
  void playAddPointAnimam(Vec2 position, int amount);
  void updateMoneyLabel() { moneyLabel->setText(std::to_string(field.money())); }
  void updateLifeLabel() { lifeLabel->setText(std::to_string(field.lives())); }

  void addHero();
  void heroChange(int size);
  // The paddle's picture and body take the size that the field gives it.
  void fitPaddle();
  void heroDead();
  Actor& addBall(Vec2 position);
  void addStaticBall();
  void launch(Actor& ball);
  void updateBalls();
  void bounceOffPaddle(const Contact& ballAndPaddle);
  void addDj(ball_and_bricks::ItemKind kind, Vec2 position);
  void catchItem(Actor& item);
  void eatDj(ball_and_bricks::ItemKind kind);
  void changeSpeed(ball_and_bricks::Speed speed);
  void ballChangeBoomBall();
  void ballSplit();
  std::string ballImage(int ball) const;

  ball_and_bricks::Field field;
  std::map<int, Actor*> cellBodies;  // the blocks by cell
  Label* moneyLabel = nullptr;
  Label* lifeLabel = nullptr;

  Actor* paddle = nullptr;
  std::vector<Actor*> ballList;  // each tagged with its number in the field
  std::vector<Actor*> items;     // each tagged with its number in the field

  // What the contacts of a step leave for the tick, by cell. Of two events of one kind, the last three keep
  // the later.
  std::vector<int> removeList;
  std::vector<int> woodList;
  std::optional<int> boomCell;
  std::optional<Vec2> itemPosition;
  Actor* caughtItem = nullptr;
};

}  // namespace sprout
