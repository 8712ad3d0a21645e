#include "reading/reader.h"

#include "reading/reading_texts.h"

namespace sprout {
namespace {

constexpr auto kPlayPicture = "gamestudy_btn_play.png";
constexpr auto kPausePicture = "gamestudy_btn_pause.png";
constexpr Placement kButtonPlacement{.scale = 0.9};

}  // namespace

void Reader::openPage(const ButtonPlaces& places, Vec2 numberPlace, Color numberColor) {
  audio().stopMusic();
  book.storePlace(id);
  addBackground(*this, book.asset("_gamebg.png"));
  write(std::to_string(id), {.font = kReadingFont, .size = 30, .color = numberColor}, numberPlace, {0, 0.5});
  backButton = &addSprite(*this, "gamestudy_btn_back.png", places.back, kButtonPlacement);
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
  if (backButton->contains(point)) {
    keyback();
  } else if (nextButton->contains(point)) {
    goTo(pageOf(getNextId()), Transition::PageForward);
  } else if (previousButton->contains(point)) {
    goTo(pageOf(getPrevId()), Transition::PageBackward);
  } else if (playPauseButton->contains(point)) {
    playButtonSound();
    onPlayPause();
  } else {
    onPageTouched(point);
  }
}

}  // namespace sprout
