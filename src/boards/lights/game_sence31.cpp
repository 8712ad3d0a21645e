#include "boards/lights/game_sence31.h"

#include <algorithm>

namespace sprout {
namespace {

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
  level = lightsLevel(id);
  addLight();
}

void GameSence31::addLight() {
  for (int cell = 1; cell <= level.grid.size(); ++cell) {
    const LightState state = isHiddenLight(cell) ? kHidden : isOnLight(cell) ? kOn : kOff;
    const std::string picture = numbered(kLightPrefix, state == kOn ? kOnPicture : kOffPicture);
    Sprite& light = addSprite(world, picture, placeOf(cell, level.grid), {.scale = 0.6, .tag = state});
    light.setVisible(state != kHidden);
    lightMap[cell] = &light;
  }
}

bool GameSence31::isHiddenLight(int cell) const {
  return std::ranges::count(level.hiddenLights, cell) > 0;
}

bool GameSence31::isOnLight(int cell) const {
  return std::ranges::count(level.onLights, cell) > 0;
}

void GameSence31::onPlayTouchBegan(const Touch& touch) {
  if (isHit(retryButton, touch.location)) return restart(id);
  BoardScene::onPlayTouchBegan(touch);
}

void GameSence31::onBoardTouch(Vec2 point) {
  for (const auto& [cell, light] : lightMap) {
    if (light->isVisible() && light->contains(point)) return switchAround(cell);
  }
}

void GameSence31::switchAround(int cell) {
  playEffect("game31_click.mp3");
  for (const int reached : {cell, getUpLightPosition(cell), getDownLightPosition(cell),
                            getLeftLightPosition(cell), getRightLightPosition(cell)}) {
    if (reached != CellGrid::kNoCell) changeLight(reached);
  }
  finishMove();
}

void GameSence31::changeLight(int cell) {
  Sprite& light = *lightMap.at(cell);
  if (light.tag() == kHidden) return;
  light.setTag(light.tag() == kOn ? kOff : kOn);
  std::vector<Frame> frames = numberedFrames(kLightPrefix, kOffPicture);
  if (light.tag() == kOn) std::ranges::reverse(frames);
  light.runAction(animate(frames, kSecondsPerPicture));
}

bool GameSence31::isGameFinish() const {
  return std::ranges::none_of(lightMap, [](const auto& entry) { return entry.second->tag() == kOff; });
}

}  // namespace sprout
