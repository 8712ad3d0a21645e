// The base of every screen. A screen class has a static `createScene(...)`, keeps its arguments as
// members, and builds itself in `init`. Beyond those arguments only the stored values and the sound
// switch pass from one screen to the next.
#pragma once

#include <memory>

#include "common/effects.h"
#include "common/game_util.h"
#include "common/placing.h"
#include "common/routes.h"
#include "engine/engine.h"

namespace sprout {

class Screen : public Layer {
 public:
  // A screen that is set up and ready to be shown.
  template <std::derived_from<Screen> T, class... Args>
  static std::unique_ptr<T> create(Args&&... args) {
    auto screen = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Screen&>(*screen).setUp();
    return screen;
  }

  void onKeyReleased(Key key) final;

 protected:
  virtual void init() = 0;
  // What the back key does.
  virtual void keyback() = 0;

 private:
  void setUp();
};

template <std::derived_from<Screen> T, class... Args>
ScenePtr makeScene(Args&&... args) {
  auto scene = std::make_unique<Scene>();
  scene->addChild(Screen::create<T>(std::forward<Args>(args)...));
  return scene;
}

// Changes screens as the answer to a tap or the back key, with the button sound.
void goTo(ScenePtr scene, Transition transition);
// Changes screens without a sound.
void moveOnTo(ScenePtr scene, Transition transition);

}  // namespace sprout
