// The rules of the idiom quiz: a level's characters, shuffled over the cells, and the four slots that the
// picks fill. Positions, slots and the numbers of text keys all count from 1, and 0 means none.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sprout {

class IdiomBoard {
 public:
  static constexpr int kSlots = 4;
  using Idiom = std::array<std::string, kSlots>;
  using Slots = std::array<int, kSlots>;

  struct Cell {
    int key;
    std::string text;
    bool isInPlay = true;
  };

  // How many idioms a level hides.
  static int getGateChengYuNum(int level);

  explicit IdiomBoard(int level);

  int cellCount() const { return static_cast<int>(cells.size()); }
  const Cell& cell(int position) const { return cells.at(position - 1); }
  // The first cell in play that shows the text.
  int getFontPositionId(const std::string& text) const;
  bool isGameWin() const;
  // The first of the level's idioms whose characters are all in play.
  std::optional<Idiom> findHelp() const;

  bool fontIsSelected(int key) const;
  // Puts the key into the lowest empty slot, which it returns.
  int select(int key);
  void setNullFromSelectFontMap(int key);
  int getNullIndexFromcurrentSelectFontIdMap() const;
  bool isCurrentSelectFontIdMapFull() const { return getNullIndexFromcurrentSelectFontIdMap() == 0; }
  void emptySlots();

  // Notes where the picked characters lie, for `slotCells` and `takePicksOutOfPlay`.
  void putDataToCurrentSelectPositionIdMap();
  const Slots& slotCells() const { return slotPositions; }
  // These two need all four slots filled.
  bool isRoundRight() const;
  void takePicksOutOfPlay();

 private:
  void randomSelectAnswerMapOrder();

  std::vector<Idiom> idioms;
  std::vector<Cell> cells;
  Slots slotKeys{};
  Slots slotPositions{};
};

}  // namespace sprout
