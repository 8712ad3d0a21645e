// The level-select screen of every game with levels: pages of icons, open up to the next level to play.
#pragma once

#include <map>
#include <vector>

#include "common/level_select_values.h"
#include "common/screen.h"

namespace sprout {

class LevelSelect : public Screen {
 public:
  // A page change passes false for `changeBgMusic`, so that the music goes on.
  LevelSelect(const Game& game, int curentPageNo, bool changeBgMusic);

  const Game& game;
  const int curentPageNo;

  void addPageIcon(int currentPage, int pageCount);
  void addDirectionIcon();

 private:
  void init() override;
  void keyback() override;
  void onTouchEnded(const Touch& touch) override;

  void initCurrentPageObj();
  void addSpriteIcon(int slot, int level, float scale);
  bool isOpen(int level) const { return level <= finishedLevel + 1; }
  std::string iconImage(int level) const;
  void turnPage(int step);
  void openLevel(int level);

  const LevelSelectValues values;
  const bool changeBgMusic;
  const int finishedLevel;
  int pageCount = 1;
  std::vector<Sprite*> icons;
  Sprite* backButton = nullptr;
  Sprite* previousButton = nullptr;
  Sprite* nextButton = nullptr;
};

// The names by which the level selects of the games are known. The routes build `LevelSelect` from a game's
// entry, so a new game needs none.
template <int Number>
struct GameGateSence {
  static ScenePtr createScene(int page, bool changeBgMusic = true) {
    return makeScene<LevelSelect>(gameNumbered(Number), page, changeBgMusic);
  }
};

using Game1GateSence = GameGateSence<1>;
using Game2GateSence = GameGateSence<2>;
using Game3GateSence = GameGateSence<3>;
using Game4GateSence = GameGateSence<4>;
using Game11GateSence = GameGateSence<11>;
using Game12GateSence = GameGateSence<12>;
using Game13GateSence = GameGateSence<13>;
using Game14GateSence = GameGateSence<14>;
using Game21GateSence = GameGateSence<21>;
using Game22GateSence = GameGateSence<22>;
using Game23GateSence = GameGateSence<23>;
using Game24GateSence = GameGateSence<24>;
using Game31GateSence = GameGateSence<31>;
using Game33GateSence = GameGateSence<33>;
using Game34GateSence = GameGateSence<34>;
using Game35GateSence = GameGateSence<35>;
using Game41GateSence = GameGateSence<41>;
using Game56GateSence = GameGateSence<56>;

// The numbers of the text keys of an idiom's four characters.
struct Game55ChengYu {
  int first, second, third, fourth;
};

struct Game55GateSence : GameGateSence<55> {
  // The first seventy idioms, by their number from 1.
  static std::map<int, Game55ChengYu> create_allObjMap();
  static const std::map<int, Game55ChengYu> allObjMap;
};

}  // namespace sprout
