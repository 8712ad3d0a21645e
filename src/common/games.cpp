#include "common/games.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"

namespace sprout {
namespace {

using enum GameKind;

constexpr Game kGames[] = {
    {1, Levels, 10, 5},     // platformer
    {2, Levels, 15, 15},    // floating hero
    {3, Levels, 12, 12},    // shooter
    {4, Levels, 12, 12},    // eat and grow
    {11, Levels, 8, 8},     // maze escape
    {12, Levels, 12, 12},   // one-screen maze
    {13, Levels, 24, 12},   // stacking
    {14, Levels, 12, 12},   // tile swap
    {21, Levels, 30, 15},   // ball and bricks
    {22, Levels, 9, 9},     // colour rows
    {23, Levels, 70, 35},   // fruit link
    {24, Levels, 27, 9},    // shape drop
    {31, Levels, 60, 30},   // lights
    {32, Single, 1},        // colour flood
    {33, Levels, 18, 9},    // rotation picture
    {34, Levels, 48, 12},   // car park
    {35, Levels, 63, 9},    // ball sorting
    {41, Levels, 12, 12},   // coin race
    {51, Reading, 45},      // poems
    {52, Reading, 118},     // 三字经
    {53, Reading, 90},      // 弟子规
    {54, Reading, 63},      // 千字文
    {55, Levels, 70, 35},   // idiom quiz
    {56, Levels, 200, 20},  // question quiz
    {61, Cards, 5},         // animals
    {62, Cards, 4},         // vehicles and town
    {63, Cards, 4},         // fruit and vegetables
    {64, Cards, 5},         // home and people
    {65, Cards, 1},         // nature
    {66, Cards, 1},         // instruments
    {67, Cards, 1},         // numbers and handwriting
};

}  // namespace

std::string Game::storeKey() const {
  const char* prefix = kind == Reading ? "itemId_" : kind == Cards ? "pageNo_" : "finishGateId_";
  return prefix + asset("");
}

int Game::finishedLevel() const {
  return std::clamp(settings().get(storeKey()), 0, count);
}

void Game::storeWin(int level) const {
  if (level > finishedLevel()) settings().set(storeKey(), level);
}

int Game::resumePlace() const {
  if (kind == Levels) return pageOf(std::min(finishedLevel() + 1, count));
  return std::clamp(settings().get(storeKey(), 1), 1, count);
}

void Game::storePlace(int itemOrPage) const {
  settings().set(storeKey(), itemOrPage);
}

std::string Game::asset(const std::string& rest) const {
  return "game" + std::to_string(number) + rest;
}

std::span<const Game> allGames() {
  return kGames;
}

const Game* findGame(int number) {
  const auto found = std::ranges::find(kGames, number, &Game::number);
  return found == std::end(kGames) ? nullptr : found;
}

const Game& gameNumbered(int number) {
  assert(findGame(number));
  return *findGame(number);
}

}  // namespace sprout
