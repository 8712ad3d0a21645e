/*
 * Shows one page of a reading book, with a title, its explanation and buttons, and speaks its
 * word. The book's number picks a row of kClassics for sound, colour and places; a book without a
 * row makes at throw. init draws the page and starts a tick each second, which speaks first and
 * later, with auto-play on, turns the page once the sound has ended. Touching the title switches
 * auto-play off, the play button flips it, and pageOf hands the current setting to the next page.
 */
#include "reading/classic_reader.h"

#include <map>

#include "reading/reading_texts.h"

namespace sprout {

struct ClassicReader::Values {
  const char* audioStem;
  Color ink = kBlack;
  Vec2 numberPlace;
  float titleSize = 100;
  Vec2 titlePlace = percent(51.5, 57);
  Size titleBox{700, 300};
  float explanationSize = 50;
  ButtonPlaces buttons;
  bool isBackButtonUnderTheWords = false;  // drawn before them
};

namespace {

constexpr Size kExplanationBox{700, 800};

const std::map<int, ClassicReader::Values> kClassics = {
    {52,
     {.audioStem = "game52_szj_",
      .numberPlace = percent(13, 70),
      .buttons = {percent(10, 6), percent(45, 6), percent(70, 6), percent(90, 6)},
      .isBackButtonUnderTheWords = true}},
    {53,
     {.audioStem = "game53_dzg_",
      .ink = kWhite,
      .numberPlace = percent(10, 71.5),
      .buttons = {percent(18, 10), percent(40, 10), percent(62, 10), percent(82, 10)}}},
    {54,
     {.audioStem = "game54_qzw_",
      .numberPlace = percent(13, 77.5),
      .titleSize = 90,
      .titlePlace = percent(54.5, 60),
      .titleBox = {500, 500},
      .explanationSize = 40,
      .buttons = {percent(18, 7), percent(40, 7), percent(62, 7), percent(82, 7)}}},
};

}  // namespace

ClassicReader::ClassicReader(const Game& book, int id, bool isAutoPlay)
    : Reader(book, id, TouchOrder::TurningFirst), values(kClassics.at(book.number)), isAutoPlay(isAutoPlay) {}

ScenePtr ClassicReader::pageOf(int item) const {
  return makeScene<ClassicReader>(book, item, isAutoPlay);
}

void ClassicReader::init() {
  openPage();
  if (values.isBackButtonUnderTheWords) addBackButton(values.buttons.back);
  addNumber(values.numberPlace, values.ink);
  addTexts();
  if (!values.isBackButtonUnderTheWords) addBackButton(values.buttons.back);
  addControls(values.buttons);
  showAutoPlay(isAutoPlay);
  schedule(1, [this] { tick(); });
}

void ClassicReader::addTexts() {
  titleLabel =
      &write(readingTitle(book, id), {.size = values.titleSize, .color = values.ink, .box = values.titleBox},
             values.titlePlace);
  write(texts().get("shiyi"), {.font = kReadingFont, .size = 60, .color = values.ink}, percent(49, 45));
  write(texts().get(readingKey(book, id, "_des")),
        {.font = kReadingFont, .size = values.explanationSize, .color = values.ink, .box = kExplanationBox},
        percent(49, 17));
}

void ClassicReader::tick() {
  // The first tick, a second after the page opens, speaks; later ones only check. The count rises
  // on every tick, with auto-play or without, so the word is not spoken from here again.
  if (tickCount++ == 0) {
    playWord();
  } else if (isAutoPlay && !audio().isMusicPlaying()) {
    moveOnTo(pageOf(getNextId()), Transition::PageForward);
  }
}

bool ClassicReader::onWordsTouched(Vec2 point) {
  if (!titleLabel->contains(point)) return false;
  scaleOnce(*titleLabel, kReadingTextScale);
  playWord();
  // Keeps the page from turning by itself once the word has been asked for again.
  setAutoPlay(false);
  return true;
}

void ClassicReader::onPlayPause() {
  // The new setting is stored first and the branch below follows it. Switching on speaks the word
  // again, so the page turns only after it has been heard.
  setAutoPlay(!isAutoPlay);
  if (isAutoPlay) {
    playWord();
  } else {
    audio().stopMusic();
  }
}

void ClassicReader::playWord() {
  speak(numbered(values.audioStem, id, ".mp3"));
}

void ClassicReader::setAutoPlay(bool isOn) {
  isAutoPlay = isOn;
  showAutoPlay(isOn);
}

}  // namespace sprout
