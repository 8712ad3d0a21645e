// The application entry: what happens at launch, in the background and on coming back.
#pragma once

#include "engine/engine.h"
#include "shell/loading_sence.h"

namespace sprout {

class AppLauncher : public Application {
 public:
  // `firstScene` builds what follows the loading screen.
  explicit AppLauncher(SceneMaker firstScene = routes::menu) : firstScene(std::move(firstScene)) {}

  // The pack's file that stands in for every system font: without it no text shows.
  static constexpr const char* kSystemFont = "fonts/huawenyuanti.ttf";

  static EngineConfig engineConfig(Files files);

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;

 private:
  SceneMaker firstScene;
};

}  // namespace sprout
