// The games: every game's folder declares its entry, and this is the one place that includes them, one line
// a folder. The games are then every number that has an entry.
#include <algorithm>
#include <array>
#include <utility>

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

// A game's number has two digits at the most.
constexpr int kNumbersEnd = 100;

constexpr bool isGame(const Game& entry) {
  return entry.count > 0;
}

template <int Number>
constexpr Game numbered() {
  Game game = kEntry<Number>;
  game.number = Number;
  return game;
}

template <int... Numbers>
constexpr auto collect(std::integer_sequence<int, Numbers...>) {
  std::array<Game, (size_t{isGame(kEntry<Numbers>)} + ...)> games{};
  auto next = games.begin();
  ((isGame(kEntry<Numbers>) ? void(*next++ = numbered<Numbers>()) : void()), ...);
  return games;
}

constexpr auto kGames = collect(std::make_integer_sequence<int, kNumbersEnd>{});

constexpr bool hasEntry(int number) {
  return std::ranges::count(kGames, number, &Game::number) == 1;
}

static_assert(std::ranges::all_of(GateSence::kEntries, hasEntry), "the catalogue names a game with no entry");

}  // namespace

std::span<const Game> allGames() {
  return kGames;
}

}  // namespace sprout
