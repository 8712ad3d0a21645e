#include <gtest/gtest.h>

#include "common/games.h"
#include "common/level_select_values.h"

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

}  // namespace
}  // namespace sprout
