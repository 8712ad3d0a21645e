#include "cards/number_cards.h"

#include "cards/record_pictures.h"
#include "cards/record_screens.h"
#include "cards/sqlite_manager.h"
#include "cards/write_sence.h"

namespace sprout {

void Game67GateSence::init() {
  // A damaged store is set aside here, before the child writes anything, and what a cut-off save left
  // behind is cleared away.
  if (SqliteManager store; store.openWithTables()) {
    removeLeftoverPictures(store);
    store.closeDataBase();
  }
  CardScreen::init();
}

void Game67GateSence::addSetButtons() {
  const auto addChoice = [this](Choice choice, const std::string& image, Vec2 position) {
    addButton(*this, image, position, [this, choice] { onButtonClicked(choice); }, {.scale = uniform(0.7)});
  };
  addChoice(Choice::Write, "game67_btn_write.png", percent(40, 6));
  addChoice(Choice::Record, "game67_btn_record.png", percent(80, 6));
}

void Game67GateSence::onButtonClicked(Choice choice) {
  if (isDialogShown()) return;
  goTo(choice == Choice::Write ? Game67WriteSence::createScene() : Game67RecordSence::createScene(),
       Transition::FlipX);
}

}  // namespace sprout
