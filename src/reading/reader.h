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
  // Which a touch tries first where both could answer it: the words, or the buttons that turn the page.
  enum class TouchOrder { WordsFirst, TurningFirst };

  Reader(const Game& book, int id, TouchOrder touchOrder) : book(book), id(id), touchOrder(touchOrder) {}

  // Silences the music, remembers the item and lays the paper. The screen adds the rest in its own order.
  void openPage();
  void addNumber(Vec2 place, Color color);
  void addBackButton(Vec2 place);
  // Play/pause, previous and next.
  void addControls(const ButtonPlaces& places);
  Label& write(std::string text, const TextStyle& style, Vec2 position, Vec2 anchor = kCentre);
  // The play/pause control shows what a tap on it would do.
  void showAutoPlay(bool isOn);

  int getNextId() const { return id < book.count ? id + 1 : 1; }
  int getPrevId() const { return id > 1 ? id - 1 : book.count; }

  // The screen of another item of this book.
  virtual ScenePtr pageOf(int item) const = 0;
  virtual void onPlayPause() = 0;
  // Reads aloud the words that the touch hit, if any; says whether it hit any.
  virtual bool onWordsTouched(Vec2 point) = 0;

  const Game& book;
  const int id;

 private:
  void keyback() final;
  void onTouchBegan(const Touch& touch) final;
  bool turnPage(Vec2 point);

  const TouchOrder touchOrder;

  Sprite* backButton = nullptr;
  Sprite* playPauseButton = nullptr;
  Sprite* previousButton = nullptr;
  Sprite* nextButton = nullptr;
};

}  // namespace sprout
