// Fruit link: the child draws a chain through neighbouring fruits of one type, and it bursts for points.
#pragma once

#include "frame/game_scene.h"
#include "puzzles/fruit_link/game23_fruit.h"

namespace sprout {

class GameSence23 : public GameScene {
 public:
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence23(int id);

  static Vec2 placeOf(int cell);
  const fruit_link::Field& field() const { return field_; }

 private:
  bool build() override;
  void onTouchWhileWaiting(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void onPlayTouchCancelled(const Touch& touch) override;
  GameState onTimeUp() override;

  // The intro.
  Sprite& genGateInfoPic(const std::string& digitPrefix);
  void gateInfoRun();
  void gateInfoRunCallBack();
  void addItem();

  // The chain.
  int fruitAt(Vec2 point) const;
  void addQiPao(int cell);
  void removeQiPao();
  void boon();

  // A turn.
  void deleteSelectQiPaoAndFruit(const fruit_link::Turn& turn);
  void playPointAnimam(Vec2 from, int points);
  void playTiShiAnimam(Vec2 position, int tier);
  void updatePointLabel();
  void addNewFruit(const std::vector<fruit_link::Fall>& falls);
  Game23Fruit& addFruit(fruit_link::Fruit fruit, Vec2 position);

  fruit_link::Field field_;
  Label* scoreLabel = nullptr;
  Sprite* tipSprite = nullptr;
  // The picture of each cell's fruit, which may still be falling to it.
  std::array<Game23Fruit*, fruit_link::kCells + 1> fruitMap{};
  std::vector<Sprite*> qiPaoList;  // a bubble on each fruit of the chain, in its order
  TouchId chainTouch = 0;          // the finger that began the chain
};

}  // namespace sprout
