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

 private:
  bool build() override;
  void onTouchBegan(const Touch& touch) override;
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
  Game23Fruit* fruitAt(Vec2 point) const;
  void addQiPao(const Game23Fruit& fruit);
  std::vector<int> takeChain();
  void boon();

  // A turn.
  void deleteSelectQiPaoAndFruit(const std::vector<int>& chain);
  void playPointAnimam(Vec2 from, int points);
  void playTiShiAnimam(Vec2 position, int tier);
  void updatePointLabel();
  void addNewFruit();
  Game23Fruit* findUpFruit(int cell) const;
  Game23Fruit& addFruit(fruit_link::Fruit fruit, Vec2 position, int cell);

  const int targetScore;
  int score = 0;
  bool canLink = false;
  Label* scoreLabel = nullptr;
  Sprite* tipSprite = nullptr;
  std::array<Game23Fruit*, fruit_link::kCells + 1> fruitMap{};
  std::vector<Sprite*>
      qiPaoList;           // a bubble on each fruit of the chain, tagged with its cell; the newest last
  TouchId chainTouch = 0;  // the finger that began the chain
};

}  // namespace sprout
