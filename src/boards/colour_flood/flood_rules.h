// The rules of the colour flood, apart from its pictures: the blocks' colours, which of them the player
// owns, what a press of a colour does, and when the board is full.
#pragma once

#include <vector>

#include "boards/cell_grid.h"

namespace sprout::colour_flood {

constexpr CellGrid kGrid{.rows = 17, .columns = 15};
constexpr int kColours = 7;
constexpr int kFirstCell = 1;  // the player's from the start

class Board {
 public:
  Board() = default;  // without cells
  // The colours by cell number from 1.
  Board(const CellGrid& grid, std::vector<int> colours);
  // Of `kGrid`. The first cell's neighbours differ from it, so that the player starts with exactly one block.
  static Board random();

  const CellGrid& grid() const { return grid_; }
  int colourOf(int cell) const { return colours.at(cell - 1); }
  bool isOwned(int cell) const { return userBlockMap.at(cell - 1); }

  // Paints all that the player owns, which then takes in every block of that colour that touches it by an
  // edge, directly or through others of that colour. Gives the cells that changed colour.
  std::vector<int> userClick(int colorNo);
  // The player owns every block.
  bool isSolved() const;

 private:
  void occurRoundSameColorSprite(int position, int colorNo);

  int getUpBlockPosition(int position) const { return grid_.above(position); }
  int getDownBlockPosition(int position) const { return grid_.below(position); }
  int getLeftBlockPosition(int position) const { return grid_.leftOf(position); }
  int getRightBlockPosition(int position) const { return grid_.rightOf(position); }

  CellGrid grid_;
  std::vector<int> colours;
  std::vector<bool> userBlockMap;  // whether the player owns the cell
};

// A random colour other than the given one.
int getNoRepeatColorNo(int colorNo);

}  // namespace sprout::colour_flood
