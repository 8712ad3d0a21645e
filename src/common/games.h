// The games, by number: what is stored about each, and how its screens are built. Each game's folder
// declares its entry, and app/games.cpp includes them all.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace sprout {

struct LevelSelectValues;

enum class GameKind {
  Levels,   // a level-select screen, and levels that are won in order
  Reading,  // a list of items to read
  Cards,    // pages of picture cards
  Single,   // one scene and nothing to choose
};

struct Game {
  // Builds a screen at a level, an item or a page.
  using Builder = ScenePtr (*)(int);

  int number = 0;  // filled from the entry's number
  GameKind kind = GameKind::Single;
  int count = 0;  // of levels, items or pages; none for a number that is no game
  int levelsPerPage = 1;
  // A game of levels opens on the level select, laid out by these.
  LevelSelectValues (*levelSelect)() = nullptr;
  // The list of a game to read, or the cards, at an item or a page.
  Builder firstScreen = nullptr;
  // The game itself at a level or an item: every kind but the cards.
  Builder play = nullptr;

  // "finishGateId_game4", "itemId_game51" or "pageNo_game61".
  std::string storeKey() const;
  // Whether a stored key is a game's progress, which only ever goes up.
  static bool isProgressKey(std::string_view key);

  // The highest level won, from 0 to `count` whatever is stored.
  int finishedLevel() const;
  // Progress only ever goes up.
  void storeWin(int level) const;
  int pageOf(int level) const { return (level - 1) / levelsPerPage + 1; }

  // Where the game's first screen opens: the page of the next level, or the item or page seen last.
  int resumePlace() const;
  void storePlace(int itemOrPage) const;

  // "game4" and the rest: ("_gatebg.png") gives "game4_gatebg.png".
  std::string asset(const std::string& rest) const;
};

// The entry of the game of this number: each game's folder specialises it (`kEntry<31>` in
// `boards/lights/entry.h`), leaving out `number`. Every other number, up to 99, is no game.
template <int Number>
inline constexpr Game kEntry{};

// In the order of their numbers, collected by app/games.cpp.
std::span<const Game> allGames();
const Game* findGame(int number);
// The number must be that of a game.
const Game& gameNumbered(int number);

}  // namespace sprout
