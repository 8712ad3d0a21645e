/*
 * Shows a lights board as one sprite for each cell and animates the lights that a tap switches.
 * The level is parsed into the board first, and addLight then builds lightMap from it, keyed by
 * cell number. A tap is matched to a sprite, the board changes its state, and the pictures of the
 * cells it returns are played towards that new state.
 */
#include "boards/lights/game_sence31.h"

#include <algorithm>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using lights::Light;

// The result stands low, so that the lit board shows above it.
constexpr FrameValues kFrame{.game = 31,
                             .timeLimit = 600,
                             .result = {.picture = percent(50, 15),
                                        .mainButton = percent(32, 8),
                                        .retryButton = percent(50, 8),
                                        .nextButton = percent(68, 8)}};

// The pictures go from on to off.
constexpr const char* kLightPrefix = "game31_light_";
constexpr int kOnPicture = 1;
constexpr int kOffPicture = 4;
constexpr double kSecondsPerPicture = 0.1;

// Picks the top left place by the grid's size, rows and columns apart, so that boards of different
// sizes stand near the middle. Three columns stand at x 330, 500 and 670 thousandths, five at 160
// to 840. A board of 4 rows and 3 columns starts at 330, 520. Sizes other than 3 and 4 get the
// layout for five.
Vec2 placeOf(int cell, const CellGrid& grid) {
  const int left = grid.columns == 3 ? 330 : grid.columns == 4 ? 250 : 160;
  const int top = grid.rows == 3 ? 480 : grid.rows == 4 ? 520 : 550;
  return perMille(left + 170 * (grid.columnOf(cell) - 1), top - 90 * (grid.rowOf(cell) - 1));
}

}  // namespace

GameSence31::GameSence31(int id) : BoardScene(kFrame, id) {}

bool GameSence31::build() {
  addBackdrop("game31_gamebg.png");
  addTopBar();
  addTimeBar(93);
  addLevelCounter(percent(28, 87));
  addMovesCounter(percent(72, 87));
  addBackButton(percent(10, 77));
  retryButton = &addSprite(hud, "btn_retry.png", percent(90, 77));
  initGateInfo(id);
  return true;
}

void GameSence31::initGateInfo(int id) {
  board = lights::Board(lightsLevel(id));
  addLight();
}

void GameSence31::addLight() {
  const CellGrid& grid = board.grid();
  for (int cell = 1; cell <= grid.size(); ++cell) {
    const Light state = board.at(cell);
    const std::string picture = numbered(kLightPrefix, state == Light::On ? kOnPicture : kOffPicture);
    Sprite& light = addSprite(world, picture, placeOf(cell, grid), {.scale = 0.6});
    // A left-out place still gets a sprite, so that lightMap has an entry for each cell, but it is
    // not shown.
    light.setVisible(state != Light::Hidden);
    lightMap[cell] = &light;
  }
}

// The retry button is a way out, like the back button, and answers until the result shows.
void GameSence31::onTouchBegan(const Touch& touch) {
  // Returning here keeps a press of the retry button from also reaching BoardScene.
  if (isRunning() && isHit(retryButton, touch.location)) return restart(id);
  BoardScene::onTouchBegan(touch);
}

void GameSence31::onBoardTouch(Vec2 point) {
  for (const auto& [cell, light] : lightMap) {
    // The sprites of left-out places are in the map too, so the board is asked before the touch
    // counts. The return limits a touch to one light.
    if (board.at(cell) != Light::Hidden && light->contains(point)) return switchAround(cell);
  }
}

void GameSence31::switchAround(int cell) {
  playEffect("game31_click.mp3");
  // The board has switched the lights before the loop runs, so changeLight reads their new states.
  for (const int switched : board.switchAround(cell)) changeLight(switched);
  finishMove();
}

void GameSence31::changeLight(int cell) {
  std::vector<Frame> frames = numberedFrames(kLightPrefix, kOffPicture);
  // The frames run from on to off. A light that has just come on needs them backwards, from
  // picture 4 to picture 1, and so ends on the on picture.
  if (board.at(cell) == Light::On) std::ranges::reverse(frames);
  lightMap.at(cell)->runAction(animate(frames, kSecondsPerPicture));
}

LevelSelectValues GameSence31::levelSelect() {
  return {.slots = LevelSelectValues::grid({12, 31, 50, 69, 88}, {80, 68, 56, 44, 32, 20}),
          .iconScale = 0.65,
          .number = LevelSelectValues::Number{28, kWhite, {-2, 1}},
          .dots = {percent(45, 8)}};
}

}  // namespace sprout
