#include "common/screen.h"

namespace sprout {
namespace {

constexpr double kTransitionSeconds = 1;

}  // namespace

void Screen::setUp() {
  const Size window = director().windowSize();
  // The axes scale separately, so the canvas fills a window of any shape.
  setScale({window.width / kCanvas.width, window.height / kCanvas.height});
  engine().reseed();
  // Runs after construction, since a virtual call from the base constructor would not reach the
  // derived class.
  init();
}

void Screen::onKeyReleased(Key key) {
  if (key == Key::Back) keyback();
}

void goTo(ScenePtr scene, Transition transition) {
  playButtonSound();
  moveOnTo(std::move(scene), transition);
}

void moveOnTo(ScenePtr scene, Transition transition) {
  director().replaceScene(std::move(scene), transition, kTransitionSeconds);
}

}  // namespace sprout
