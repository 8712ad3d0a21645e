/*
 * Shows one page of a card set and, over it, a dialog for a single card. Both are built when the
 * scene starts, with the dialog hidden at the end. A touch that ends goes to the dialog while it
 * is visible and otherwise to the page, where a swipe or an arrow replaces the whole scene by
 * another page and a tap on a card opens the dialog. The dialog's current card is kept in
 * currentId, which showDialog sets and the sound and step methods read.
 */
#include "cards/card_screen.h"

#include <algorithm>

#include "common/page.h"

namespace sprout {
namespace {

constexpr float kSwipeThreshold = 20;
constexpr double kDotStepPercent = 8;
constexpr Scale kPanelScale{0.8, 0.7};
constexpr float kCloseScale = 0.9f;
constexpr float kPlateScale = 0.7f;
constexpr double kLabelLiftPercent = 0.3;

}  // namespace

// The page is clamped to 1 up to the game's count, so init stores and shows the clamped number,
// not the one passed in.
CardScreen::CardScreen(const Game& game, int curentPageNo)
    : game(game), curentPageNo(std::clamp(curentPageNo, 1, game.count)), set(cardSet(game.number)) {}

void CardScreen::init() {
  audio().stopMusic();
  game.storePlace(curentPageNo);
  addBackground(*this, game.asset("_gatebg.png"));
  backButton = &addSprite(*this, set.backImage, set.backPosition);
  // Added before the cards and the dialog, so that a set's own buttons lie beneath them.
  addSetButtons();
  initCurrentPageObj();
  initDialog();
}

void CardScreen::keyback() {
  goTo(routes::catalogue(), Transition::FlipX);
}

void CardScreen::onTouchEnded(const Touch& touch) {
  // While the dialog is open the page gets no touches, so a tap beside its buttons neither turns
  // the page nor opens another card.
  if (isDialogShown()) return touchDialog(touch.location);
  touchPage(touch);
}

// ---- The page ----

void CardScreen::initCurrentPageObj() {
  // The number of slots is the page size: 40 cards in 8 slots make 5 pages. Card numbers run on
  // from page to page, while slots start again at 1.
  const Page page(curentPageNo, set.cardCount, static_cast<int>(set.slots.size()));
  pageCount = page.getPageCount();
  for (int slot = 1; slot <= page.getPageRecordCount(); ++slot) {
    const int id = page.getPageRecordNo() + slot;
    addSpriteIcon(set.picture(id), slot, id, set.cardScale);
  }
  // Without paging the two arrows stay null and no dots are drawn.
  if (!set.paging) return;
  previousArrow = &addSprite(*this, set.paging->previousArrow, percent(70, 8));
  nextArrow = &addSprite(*this, set.paging->nextArrow, percent(90, 8));
  addPageIcon(curentPageNo, pageCount);
}

void CardScreen::addSpriteIcon(const std::string& image, int slot, int id, float scale) {
  cards.push_back(
      &addSprite(*this, image, set.slots.at(slot - 1), {.scale = pictureScale(scale), .tag = id}));
}

void CardScreen::addPageIcon(int current, int count) {
  // Centres the row of dots on 50 percent. With 5 pages the middle is 3 and the dots stand at 34,
  // 42, 50, 58 and 66; with 4 it is 2.5 and they stand at 38, 46, 54 and 62.
  const double middlePage = (count + 1) / 2.0;
  for (int page = 1; page <= count; ++page) {
    addSprite(*this, page == current ? set.paging->selectedDot : "ball.png",
              percent(50 + kDotStepPercent * (page - middlePage), 15), {.scale = 0.5});
  }
}

void CardScreen::touchPage(const Touch& touch) {
  const Vec2 point = touch.location;
  const float swipe = point.x - touch.start.x;
  // Swipes are tested before taps, so a drag that ends on a card turns the page instead of opening
  // the card. A move of exactly 20 either way still counts as a tap.
  if (set.paging && swipe > kSwipeThreshold) return showPreviousPage();
  if (set.paging && swipe < -kSwipeThreshold) return showNextPage();
  if (backButton->contains(point)) return keyback();
  if (isHit(previousArrow, point)) return showPreviousPage();
  if (isHit(nextArrow, point)) return showNextPage();
  for (const Sprite* card : cards) {
    if (card->contains(point)) return showDialog(card->tag());
  }
}

void CardScreen::showNextPage() {
  goTo(makeScene<CardScreen>(game, getNextPageNo()), Transition::SlideFromRight);
}

void CardScreen::showPreviousPage() {
  goTo(makeScene<CardScreen>(game, getPrevPageNo()), Transition::SlideFromLeft);
}

// ---- The dialog ----

void CardScreen::initDialog() {
  dialog = &add<Node>();
  addSprite(*dialog, "resultbg.png", percent(50, 50));
  addSprite(*dialog, set.dialog.panel, percent(50, 45), {.scale = kPanelScale});
  closeButton = &addSprite(*dialog, "dialog_close.png", percent(88, 76), {.scale = kCloseScale});
  // Card 1 merely fills the place: showDialog sets the image, scale and names before the dialog
  // becomes visible.
  picture = &addSprite(*dialog, set.picture(1), percent(50, 55));
  chineseName = addNamePlate(32, set.chineseSize);
  englishName = addNamePlate(22, set.englishSize);
  nextButton = &addSprite(*dialog, set.dialog.nextButton, percent(85, 55));
  previousButton = &addSprite(*dialog, set.dialog.previousButton, percent(15, 55));
  hidenDialog();
}

CardScreen::NamePlate CardScreen::addNamePlate(double percentY, float fontSize) {
  return {&addSprite(*dialog, set.dialog.namePlate, percent(51, percentY), {.scale = kPlateScale}),
          &addLabel(*dialog, "", {.font = "fonts/huawenyuanti.ttf", .size = fontSize},
                    percent(set.labelPercentX, percentY + kLabelLiftPercent))};
}

// Serves both a tap on a card and a step inside the open dialog, so it refreshes whatever depends
// on the card, and making the dialog visible again does no harm.
void CardScreen::showDialog(int id) {
  currentId = id;
  speak(set.sound(set.openingSound, id));
  picture->setImage(set.picture(id));
  picture->setScale(pictureScale(set.pictureScale));
  chineseName.label->setText(set.chineseName(id));
  englishName.label->setText(set.englishName(id));
  dialog->setVisible(true);
}

void CardScreen::hidenDialog() {
  dialog->setVisible(false);
}

void CardScreen::touchDialog(Vec2 point) {
  if (closeButton->contains(point)) return closeDialog();
  if (picture->contains(point)) return soundPicture();
  if (chineseName.plate->contains(point)) return sayName(chineseName, CardSound::ChineseName);
  if (englishName.plate->contains(point)) return sayName(englishName, CardSound::EnglishName);
  // The next id is worked out from currentId before stepTo calls showDialog, which overwrites it.
  if (nextButton->contains(point)) return stepTo(getNextObjId(), *nextButton);
  if (previousButton->contains(point)) return stepTo(getPrevObjId(), *previousButton);
}

void CardScreen::closeDialog() {
  playButtonSound();
  audio().stopMusic();
  scaleOnce(*closeButton, kCloseScale);
  hidenDialog();
}

void CardScreen::soundPicture() {
  speak(set.sound(set.pictureSound, currentId));
  if (set.scalesUniformly) return scaleOnceByX(*picture, set.pictureScale);
  scaleOnce(*picture, set.pictureScale);
}

void CardScreen::sayName(const NamePlate& name, CardSound sound) {
  speak(set.sound(sound, currentId));
  // Plate and label are siblings under the dialog, not parent and child, so each needs its own
  // animation. The plate is given its resting scale, which is not 1.
  scaleOnce(*name.plate, kPlateScale);
  scaleOnce(*name.label);
}

void CardScreen::stepTo(int id, Sprite& button) {
  scaleOnce(button);
  showDialog(id);
}

void CardScreen::scaleOnceByX(Node& node, float scale) {
  scaleOnce(node, uniform(scale));
}

}  // namespace sprout
