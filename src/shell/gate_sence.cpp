/*
 * Shows the catalogue as a sideways list of cards and opens the game behind the selected one,
 * after storing which card it was.
 */
#include "shell/gate_sence.h"

#include <algorithm>

#include "engine/list_view.h"

namespace sprout {
namespace {

constexpr Size kListSize{480, 500};
constexpr float kEntryGap = 25;

}  // namespace

ScenePtr GateSence::createScene(int itemNo, bool changeBgMusic) {
  // The clamp keeps the jump in init on a card that exists: 0 becomes 1, and 40 becomes 18.
  return makeScene<GateSence>(std::clamp(itemNo, 1, LoadingSence::objNum), changeBgMusic);
}

void GateSence::init() {
  if (changeBgMusic) startMusic("bgmusic_gate.mp3");
  addBackground(*this, "gatebg.png");
  backButton = &addSprite(*this, "btn_fallback.png", percent(10, 7));

  auto& list = add<ListView>(ListView::Direction::Horizontal, kListSize, kEntryGap);
  list.setPosition(percent(50, 45));
  for (int entry = 1; entry <= LoadingSence::objNum; ++entry) {
    list.addItem(std::make_unique<Button>(numbered("gatebg_", entry)));
  }
  list.jumpToItem(itemNo - 1);
  list.setOnSelect([this](int index) { selectedItemEvent(index); });
}

void GateSence::keyback() {
  goTo(routes::menu(), Transition::Fade);
}

void GateSence::onTouchEnded(const Touch& touch) {
  if (backButton->contains(touch.location)) keyback();
}

void GateSence::selectedItemEvent(int index) {
  // Stored counting from 1, as createScene takes it: the first card has index 0, is stored as 1
  // and opens game 51.
  settings().set(kSavedItemKey, index + 1);
  goTo(routes::open(gameNumbered(kEntries.at(index))), Transition::Fade);
}

}  // namespace sprout
