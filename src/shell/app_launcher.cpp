/*
 * Prepares the engine at launch, puts up the loading screen with `firstScene` to follow it, and
 * halts the animation while the app is in the background.
 */
#include "shell/app_launcher.h"

#include "common/games.h"

namespace sprout {
namespace {

// 40 frames a second.
constexpr double kFrameSeconds = 0.025;

}  // namespace

EngineConfig AppLauncher::engineConfig(Files files) {
  return {.files = std::move(files),
          .windowSize = kCanvas,
          .systemFont = kSystemFont,
          .isRisingKey = Game::isProgressKey};
}

bool AppLauncher::onLaunch() {
  GameUtil::isSoundOpen = true;
  // The loading screen's background decodes while the texts are read.
  textures().decodeAhead(LoadingSence::kBackground);
  // Must come before the loading screen is made, since its label is one of these texts.
  texts().load(files().asset("strings.plist"));
  director().setFrameInterval(kFrameSeconds);
  director().replaceScene(LoadingSence::createScene(firstScene));
  return true;
}

void AppLauncher::onBackground() {
  director().stopAnimation();
}

void AppLauncher::onForeground() {
  director().startAnimation();
}

}  // namespace sprout
