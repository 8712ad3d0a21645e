// The list of games: every game's folder declares its entry, and this is the one place that names them.
#include <algorithm>
#include <array>

#include "action/coin_race/entry.h"
#include "action/eat_and_grow/entry.h"
#include "action/floating_hero/entry.h"
#include "action/maze_escape/entry.h"
#include "action/one_screen_maze/entry.h"
#include "action/platformer/entry.h"
#include "action/toy_tanks/entry.h"
#include "boards/car_park/entry.h"
#include "boards/colour_flood/entry.h"
#include "boards/lights/entry.h"
#include "boards/rotation_picture/entry.h"
#include "cards/entries.h"
#include "puzzles/ball_and_bricks/entry.h"
#include "puzzles/ball_sorting/entry.h"
#include "puzzles/colour_rows/entry.h"
#include "puzzles/fruit_link/entry.h"
#include "puzzles/shape_drop/entry.h"
#include "puzzles/stacking/entry.h"
#include "puzzles/tile_swap/entry.h"
#include "reading/entries.h"
#include "reading/idiom_quiz/entry.h"
#include "reading/question_quiz/entry.h"
#include "shell/gate_sence.h"

namespace sprout {
namespace {

// A game's entry, or a table of entries.
struct Entries {
  constexpr Entries(const Game& game) : games(&game, 1) {}
  template <size_t N>
  constexpr Entries(const Game (&table)[N]) : games(table) {}

  std::span<const Game> games;
};

// One line a game or a table of games, in the order of their numbers.
// clang-format off
constexpr Entries kList[] = {
    kPlatformer,
    kFloatingHero,
    kToyTanks,
    kEatAndGrow,
    kMazeEscape,
    kOneScreenMaze,
    kStacking,
    kTileSwap,
    kBallAndBricks,
    kColourRows,
    kFruitLink,
    kShapeDrop,
    kLights,
    kColourFlood,
    kRotationPicture,
    kCarPark,
    kBallSorting,
    kCoinRace,
    kBooks,
    kIdiomQuiz,
    kQuestionQuiz,
    kCardSets,
};
// clang-format on

constexpr size_t countOf(std::span<const Entries> list) {
  size_t count = 0;
  for (const Entries& entries : list) count += entries.games.size();
  return count;
}

constexpr auto kGames = [] {
  std::array<Game, countOf(kList)> games{};
  auto next = games.begin();
  for (const Entries& entries : kList) next = std::ranges::copy(entries.games, next).out;
  return games;
}();

constexpr bool isListedOnce(int number) {
  return std::ranges::count(kGames, number, &Game::number) == 1;
}

static_assert(std::ranges::all_of(kGames, isListedOnce, &Game::number), "two entries have one number");
static_assert(std::ranges::all_of(GateSence::kEntries, isListedOnce),
              "the catalogue names a game with no entry");

}  // namespace

std::span<const Game> allGames() {
  return kGames;
}

}  // namespace sprout
