#include <gtest/gtest.h>

#include <filesystem>

#include "common/games.h"
#include "common/level_select_values.h"
#include "support/driver.h"

namespace sprout {
namespace {

// What the routes and the level select call on each kind: a game of levels opens on the level select, the
// others on the first screen of their entry, and the cards have nothing to play.
TEST(Games, EachEntryHasWhatItsKindNeedsAndWholePages) {
  for (const Game& game : allGames()) {
    SCOPED_TRACE(game.number);
    const bool hasLevels = game.kind == GameKind::Levels;
    EXPECT_EQ(game.levelSelect != nullptr, hasLevels);
    EXPECT_EQ(game.firstScreen != nullptr, game.kind == GameKind::Reading || game.kind == GameKind::Cards);
    EXPECT_EQ(game.play != nullptr, game.kind != GameKind::Cards);
    EXPECT_EQ(game.count % game.levelsPerPage, 0);
    if (hasLevels) {
      EXPECT_GE(game.levelSelect().slots.size(), size_t(game.levelsPerPage));
    }
  }
}

// Each % of the text stands for the game, as "game4".
std::string forGame(std::string text, const Game& game) {
  for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at))
    text.replace(at, 1, game.asset(""));
  return text;
}

// The files that a game of levels finds by its number, and the source that makes each. Without them its
// level select is black and silent.
TEST(Games, EachGameOfLevelsHasItsLevelSelectPicturesAndTunesInThePack) {
  const std::string levelSelectRow = "its row of SCREENS in content/art/level-select.js";
  const std::vector<std::pair<std::string, std::string>> madeFrom = {
      {"%_gatebg.png", levelSelectRow},
      {"%_gate_open.png", levelSelectRow},
      {"%_gate_close.png", levelSelectRow},
      {"bgmusic_%_gate.mp3", "a row for %_gate in content/audio/music.tsv"},
      {"bgmusic_%.mp3", "a row for % in content/audio/music.tsv"},
  };
  for (const Game& game : allGames()) {
    if (game.kind != GameKind::Levels) continue;
    for (const auto& [file, source] : madeFrom) {
      EXPECT_TRUE(std::filesystem::exists(Driver::pack() / forGame(file, game)))
          << "game " << game.number << " needs " << forGame(file, game) << " in the pack, from "
          << forGame(source, game);
    }
  }
}

}  // namespace
}  // namespace sprout
