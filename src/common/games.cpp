/*
 * Finds games by number and keeps one stored number for each: the highest level won, or the item
 * or page seen last. `storeKey` ties both reading and writing to the same setting.
 */
#include "common/games.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"

namespace sprout {

using enum GameKind;

namespace {

constexpr std::string_view kProgressPrefix = "finishGateId_";

}  // namespace

std::string Game::storeKey() const {
  // A changed prefix would lose what is stored under the old one.
  const std::string_view prefix = kind == Reading ? "itemId_" : kind == Cards ? "pageNo_" : kProgressPrefix;
  return std::string(prefix) + asset("");
}

bool Game::isProgressKey(std::string_view key) {
  return key.starts_with(kProgressPrefix);
}

int Game::finishedLevel() const {
  return std::clamp(settings().get(storeKey()), 0, count);
}

void Game::storeWin(int level) const {
  if (level > finishedLevel()) settings().set(storeKey(), level);
}

int Game::resumePlace() const {
  // With 24 levels, 12 to a page, 12 wins lead to level 13 on page 2. After all 24 the minimum
  // keeps level 24, so no page past the last is opened.
  if (kind == Levels) return pageOf(std::min(finishedLevel() + 1, count));
  return std::clamp(settings().get(storeKey(), 1), 1, count);
}

void Game::storePlace(int itemOrPage) const {
  settings().set(storeKey(), itemOrPage);
}

std::string Game::asset(const std::string& rest) const {
  return "game" + std::to_string(number) + rest;
}

const Game* findGame(int number) {
  const auto games = allGames();
  const auto found = std::ranges::find(games, number, &Game::number);
  return found == games.end() ? nullptr : &*found;
}

const Game& gameNumbered(int number) {
  assert(findGame(number));
  return *findGame(number);
}

}  // namespace sprout
