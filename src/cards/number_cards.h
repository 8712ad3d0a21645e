// The cards 一 to 十: the one set that also leads to handwriting practice and to its records.
#pragma once

#include "cards/card_screen.h"

namespace sprout {

class Game67GateSence : public CardScreen {
 public:
  static constexpr int kNumber = 67;

  static ScenePtr createScene(int page) { return makeScene<Game67GateSence>(gameNumbered(kNumber), page); }
  static ScenePtr atStoredPage() { return createScene(gameNumbered(kNumber).resumePlace()); }

  // Of character 1 to 10.
  static std::string strokePicture(int character) { return numbered("game67_objbh_", character); }
  static void sayCharacter(int character) {
    speak(cardSet(kNumber).sound(CardSound::ChineseName, character));
  }

  using CardScreen::CardScreen;

 private:
  enum class Choice { Write = 1, Record = 2 };

  void init() override;
  void addSetButtons() override;
  void onButtonClicked(Choice choice);
};

}  // namespace sprout
