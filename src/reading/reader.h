// What every reading screen has: one item of a book on a page, and the four buttons below it.
// Recordings play on the music channel, whatever the sound switch says.
#pragma once

#include "common/screen.h"

namespace sprout {

class Reader : public Screen {
 public:
  struct ButtonPlaces {
    Vec2 back, playPause, previous, next;
  };

 protected:
  Reader(const Game& book, int id) : book(book), id(id) {}

  // Silences the music, remembers the item, and lays out all but the text.
  void openPage(const ButtonPlaces& places, Vec2 numberPlace, Color numberColor);
  Label& write(std::string text, const TextStyle& style, Vec2 position, Vec2 anchor = kCentre);
  // The play/pause control shows what a tap on it would do.
  void showAutoPlay(bool isOn);

  int getNextId() const { return id < book.count ? id + 1 : 1; }
  int getPrevId() const { return id > 1 ? id - 1 : book.count; }

  // The screen of another item of this book.
  virtual ScenePtr pageOf(int item) const = 0;
  virtual void onPlayPause() = 0;
  // A touch that began on no button.
  virtual void onPageTouched(Vec2 point) = 0;

  const Game& book;
  const int id;

 private:
  void keyback() final;
  void onTouchBegan(const Touch& touch) final;

  Sprite* backButton = nullptr;
  Sprite* playPauseButton = nullptr;
  Sprite* previousButton = nullptr;
  Sprite* nextButton = nullptr;
};

}  // namespace sprout
