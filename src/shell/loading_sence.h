// The loading screen: counts up while the pictures that most screens share are loaded.
#pragma once

#include <functional>

#include "common/screen.h"

namespace sprout {

using SceneMaker = std::function<ScenePtr()>;

class LoadingSence : public Screen {
 public:
  // The number of catalogue entries.
  static constexpr int objNum = 18;
  // Loaded before anything else, so that it shows at once.
  static constexpr const char* kBackground = "menubg.png";

  static ScenePtr createScene(SceneMaker nextScene = routes::menu);
  explicit LoadingSence(SceneMaker nextScene) : nextScene(std::move(nextScene)) {}

 private:
  void init() override;
  void keyback() override {}
  void loadingCallBack();

  SceneMaker nextScene;
  Label* percentageLabel = nullptr;
  int queued = 0;
  int reported = 0;
};

}  // namespace sprout
