/*
 * Shows the six rows of a poem and reads them by tap or in turn. A one-second schedule moves
 * auto-play on: when nothing is sounding, it speaks the row in rowNo and advances rowNo. A tap and
 * the play button change that same state, and both stop a reading through cancelAutoPlay. rowNo
 * counts from 1, while rowLabels is indexed from 0.
 */
#include "reading/poem_reader.h"

#include "reading/reading_texts.h"

namespace sprout {
namespace {

struct Row {
  const char* suffix;  // of its text's key and of its recording's name
  float fontSize;
  float indent;
};

// The lines are indented so that their characters look centred in spite of the closing punctuation.
constexpr Row kRows[] = {
    {"_title", 70, 0},     {"_author", 60, 0},    {"_content1", 66, 13},
    {"_content2", 66, 13}, {"_content3", 66, 13}, {"_content4", 66, 13},
};
constexpr int kRowCount = std::size(kRows);
constexpr Vec2 kTitlePlace = percent(50, 70);
constexpr float kRowPitch = 60;
constexpr Color kHighlight{1, 96, 255};
constexpr Reader::ButtonPlaces kButtons{percent(10, 7), percent(45, 7), percent(70, 7), percent(90, 7)};

}  // namespace

ScenePtr GameSence51::createScene(int id) {
  return makeScene<GameSence51>(id);
}

GameSence51::GameSence51(int id) : Reader(gameNumbered(51), id, TouchOrder::WordsFirst) {}

void GameSence51::init() {
  openPage();
  addBackButton(kButtons.back);
  initData();
  schedule(1, [this] { readOnWhenSilent(); });
}

void GameSence51::initData() {
  addNumber(percent(15, 81), kBlack);
  for (const Row& row : kRows) {
    // The size before the push is the row's index, so the author, at index 1, lies 60 below the
    // title.
    const Vec2 place = kTitlePlace + Vec2(row.indent, -kRowPitch * rowLabels.size());
    rowLabels.push_back(&write(texts().get(readingKey(book, id, row.suffix)),
                               {.font = kReadingFont, .size = row.fontSize, .color = kBlack}, place));
  }
  addControls(kButtons);
}

bool GameSence51::onWordsTouched(Vec2 point) {
  for (int row = 1; row <= kRowCount; ++row) {
    if (!rowLabels[row - 1]->contains(point)) continue;
    // Play then starts from the tapped row, and with wasPaused cleared it does not step back.
    rowNo = row;
    wasPaused = false;
    cancelAutoPlay();
    playOneRow(row);
    return true;
  }
  return false;
}

// rowNo is already one ahead while auto-play reads a row: a pause in row 3 leaves 4, which goes
// back to 3, and one in row 6 leaves 1, which goes back to 6.
void GameSence51::onPlayPause() {
  if (autoPlay) {
    cancelAutoPlay();
    wasPaused = true;
    return;
  }
  // The row that the pause cut short is read again.
  if (wasPaused) rowNo = rowNo > 1 ? rowNo - 1 : kRowCount;
  autoPlay = true;
  audio().stopMusic();
  showAutoPlay(true);
}

void GameSence51::readOnWhenSilent() {
  if (!autoPlay || audio().isMusicPlaying()) return;
  playOneRow(rowNo);
  rowNo = rowNo % kRowCount + 1;
}

void GameSence51::playOneRow(int row) {
  speak(readingKey(book, id, kRows[row - 1].suffix) + ".mp3");
  resetColor();
  setColorBlue(*rowLabels[row - 1]);
}

void GameSence51::cancelAutoPlay() {
  audio().stopMusic();
  autoPlay = false;
  showAutoPlay(false);
}

void GameSence51::resetColor() {
  for (Label* label : rowLabels) label->setColor(kBlack);
}

void GameSence51::setColorBlue(Label& label) {
  label.setColor(kHighlight);
}

}  // namespace sprout
