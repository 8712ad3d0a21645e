/*
 * Keeps a level's cells and the four slots apart from any drawing. Each character is identified by
 * its text key: a pick stores the key, a search for the key finds the cell's position, and the
 * text behind it is compared with the level's idioms. The slot positions are a snapshot, taken on
 * request, and taking the picks out of play relies on it.
 */
#include "reading/idiom_quiz/idiom_board.h"

#include <algorithm>

#include "common/game_util.h"
#include "engine/engine.h"

namespace sprout {
namespace {

std::string characterOf(int key) {
  return texts().get(numbered("game55_", key, ""));
}

// Level 3 follows 3 + 6 idioms, so its keys start at 4 * 9 + 1 = 37.
int firstKeyOf(int level) {
  int earlierIdioms = 0;
  for (int earlier = 1; earlier < level; ++earlier) earlierIdioms += IdiomBoard::getGateChengYuNum(earlier);
  return IdiomBoard::kSlots * earlierIdioms + 1;
}

// The place, from 1, of the first item that passes the test, or 0.
int placeOf(const auto& items, const auto& test) {
  const auto found = std::ranges::find_if(items, test);
  return found == items.end() ? 0 : static_cast<int>(found - items.begin()) + 1;
}

}  // namespace

int IdiomBoard::getGateChengYuNum(int level) {
  return level == 1 ? 3 : level < 6 ? 6 : 9;
}

IdiomBoard::IdiomBoard(int level) : idioms(getGateChengYuNum(level)) {
  int key = firstKeyOf(level);
  for (Idiom& idiom : idioms) {
    for (std::string& character : idiom) {
      character = characterOf(key);
      cells.push_back({key++, character});
    }
  }
  randomSelectAnswerMapOrder();
}

void IdiomBoard::randomSelectAnswerMapOrder() {
  randomArrayOrder(cells.data(), cellCount());
}

int IdiomBoard::getFontPositionId(const std::string& text) const {
  return placeOf(cells, [&](const Cell& cell) { return cell.isInPlay && cell.text == text; });
}

bool IdiomBoard::isGameWin() const {
  return std::ranges::none_of(cells, &Cell::isInPlay);
}

std::optional<IdiomBoard::Idiom> IdiomBoard::findHelp() const {
  const auto isInPlay = [this](const std::string& text) { return getFontPositionId(text) != 0; };
  for (const Idiom& idiom : idioms) {
    if (std::ranges::all_of(idiom, isInPlay)) return idiom;
  }
  return std::nullopt;
}

bool IdiomBoard::fontIsSelected(int key) const {
  return std::ranges::count(slotKeys, key) > 0;
}

// Needs an empty slot: with none the slot is 0, and `at` throws.
int IdiomBoard::select(int key) {
  const int slot = getNullIndexFromcurrentSelectFontIdMap();
  slotKeys.at(slot - 1) = key;
  return slot;
}

void IdiomBoard::setNullFromSelectFontMap(int key) {
  std::ranges::replace(slotKeys, key, 0);
}

int IdiomBoard::getNullIndexFromcurrentSelectFontIdMap() const {
  return placeOf(slotKeys, [](int key) { return key == 0; });
}

void IdiomBoard::emptySlots() {
  slotKeys = slotPositions = {};
}

// Keys start at 1, so an empty slot's 0 matches no cell and gives position 0.
void IdiomBoard::putDataToCurrentSelectPositionIdMap() {
  std::ranges::transform(slotKeys, slotPositions.begin(), [this](int key) {
    return placeOf(cells, [key](const Cell& cell) { return cell.key == key; });
  });
}

// Texts are compared, not keys, so an equal character from another idiom's cell will do, but the
// slot order must match.
bool IdiomBoard::isRoundRight() const {
  Idiom picked;
  std::ranges::transform(slotKeys, picked.begin(), characterOf);
  return std::ranges::count(idioms, picked) > 0;
}

void IdiomBoard::takePicksOutOfPlay() {
  for (const int position : slotPositions) cells.at(position - 1).isInPlay = false;
}

}  // namespace sprout
