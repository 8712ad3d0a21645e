// A page of picture cards, and the dialog that shows one card large, names it and plays its sounds.
#pragma once

#include <vector>

#include "cards/card_sets.h"
#include "common/screen.h"

namespace sprout {

// Derived screens add their own buttons through addSetButtons and may extend init, but must still
// call this init, since it creates the nodes that the touch handlers use.
class CardScreen : public Screen {
 public:
  // The game's number must be that of a card set, because the constructor looks the set up by it.
  CardScreen(const Game& game, int curentPageNo);

  // Held by reference and passed on to the next page's scene, so the game must outlive the screen.
  const Game& game;
  // Fixed for the life of the screen: turning a page makes a new scene.
  const int curentPageNo;

 protected:
  void init() override;
  // For a set with buttons of its own, which lie under the cards and the dialog.
  virtual void addSetButtons() {}
  // Reads the dialog node, so it may be called only after init has built it.
  bool isDialogShown() const { return dialog->isVisible(); }

 private:
  struct NamePlate {
    Sprite* plate = nullptr;
    Label* label = nullptr;
  };

  void keyback() override;
  void onTouchEnded(const Touch& touch) override;

  void initCurrentPageObj();
  void addSpriteIcon(const std::string& image, int slot, int id, float scale);
  void addPageIcon(int current, int count);
  void touchPage(const Touch& touch);
  // Pages and cards both form a ring.
  int getNextPageNo() const { return curentPageNo < pageCount ? curentPageNo + 1 : 1; }
  // From page 1 of 5 this gives 5. In a set of one page it gives 1 again.
  int getPrevPageNo() const { return curentPageNo > 1 ? curentPageNo - 1 : pageCount; }
  int getNextObjId() const { return currentId < set.cardCount ? currentId + 1 : 1; }
  int getPrevObjId() const { return currentId > 1 ? currentId - 1 : set.cardCount; }
  void showNextPage();
  void showPreviousPage();

  void initDialog();
  NamePlate addNamePlate(double percentY, float fontSize);
  void showDialog(int id);
  void hidenDialog();
  void touchDialog(Vec2 point);
  void closeDialog();
  void soundPicture();
  void sayName(const NamePlate& name, CardSound sound);
  void stepTo(int id, Sprite& button);
  void scaleOnceByX(Node& node, float scale);
  Scale pictureScale(float scale) const { return set.scalesUniformly ? uniform(scale) : Scale(scale); }

  // Refers to the shared table of sets, not to a copy.
  const CardSet& set;
  // Counted in initCurrentPageObj from the cards and slots; the ring of pages relies on it.
  int pageCount = 1;
  std::vector<Sprite*> cards;
  Sprite* backButton = nullptr;
  Sprite* previousArrow = nullptr;
  Sprite* nextArrow = nullptr;

  // Stays in 1 to cardCount, as it comes from a card's tag or from the ring of cards.
  int currentId = 1;
  Node* dialog = nullptr;
  Sprite* closeButton = nullptr;
  Sprite* picture = nullptr;
  NamePlate chineseName;
  NamePlate englishName;
  Sprite* nextButton = nullptr;
  Sprite* previousButton = nullptr;
};

// Binds a set's number at compile time, so that createScene needs just the page and fits the table
// of games. Set 67 has a screen class of its own instead.
template <int Number>
struct CardGateSence {
  static ScenePtr createScene(int page) { return makeScene<CardScreen>(gameNumbered(Number), page); }
};

using Game61GateSence = CardGateSence<61>;
using Game62GateSence = CardGateSence<62>;
using Game63GateSence = CardGateSence<63>;
using Game64GateSence = CardGateSence<64>;
using Game65GateSence = CardGateSence<65>;
using Game66GateSence = CardGateSence<66>;

}  // namespace sprout
