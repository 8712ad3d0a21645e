/*
 * Draws the page that the reading screens share and decides what each touch on it does. The
 * deriving screen calls the add functions itself, and all four buttons must be there before the
 * first touch, because onTouchBegan uses their pointers directly. A touch is offered to the back
 * button first, then to the words and the page turning in the order set by touchOrder, and last to
 * play/pause.
 */
#include "reading/reader.h"

#include "reading/reading_texts.h"

namespace sprout {
namespace {

constexpr auto kPlayPicture = "gamestudy_btn_play.png";
constexpr auto kPausePicture = "gamestudy_btn_pause.png";
constexpr Placement kButtonPlacement{.scale = 0.9};

}  // namespace

void Reader::openPage() {
  audio().stopMusic();
  book.storePlace(id);
  addBackground(*this, book.asset("_gamebg.png"));
}

void Reader::addNumber(Vec2 place, Color color) {
  // The anchor is the middle of the left edge, so the number starts at `place` and a longer one
  // grows to the right.
  write(std::to_string(id), {.font = kReadingFont, .size = 30, .color = color}, place, {0, 0.5});
}

void Reader::addBackButton(Vec2 place) {
  backButton = &addSprite(*this, "gamestudy_btn_back.png", place, kButtonPlacement);
}

void Reader::addControls(const ButtonPlaces& places) {
  playPauseButton = &addSprite(*this, kPlayPicture, places.playPause, kButtonPlacement);
  previousButton = &addSprite(*this, "gamestudy_btn_prev.png", places.previous, kButtonPlacement);
  nextButton = &addSprite(*this, "gamestudy_btn_next.png", places.next, kButtonPlacement);
}

Label& Reader::write(std::string text, const TextStyle& style, Vec2 position, Vec2 anchor) {
  return addLabel(*this, std::move(text), style, position, {.scale = kReadingTextScale, .anchor = anchor});
}

void Reader::showAutoPlay(bool isOn) {
  playPauseButton->setImage(isOn ? kPausePicture : kPlayPicture);
}

void Reader::keyback() {
  goTo(routes::firstScreen(book, id), Transition::FadeDown);
}

void Reader::onTouchBegan(const Touch& touch) {
  const Vec2 point = touch.location;
  if (backButton->contains(point)) return keyback();
  if (touchOrder == TouchOrder::WordsFirst && onWordsTouched(point)) return;
  if (turnPage(point)) return;
  // A screen has one touchOrder, so a touch reaches the words here or before turnPage, but not in
  // both places.
  if (touchOrder == TouchOrder::TurningFirst && onWordsTouched(point)) return;
  if (playPauseButton->contains(point)) {
    playButtonSound();
    onPlayPause();
  }
}

// True means that the touch is used up. Turning wraps around: in a book of 10 items, next from 10
// opens 1 and previous from 1 opens 10.
bool Reader::turnPage(Vec2 point) {
  if (nextButton->contains(point)) {
    goTo(pageOf(getNextId()), Transition::PageForward);
  } else if (previousButton->contains(point)) {
    goTo(pageOf(getPrevId()), Transition::PageBackward);
  } else {
    return false;
  }
  return true;
}

}  // namespace sprout
