// The cells of a board, numbered from 1, row by row from the top left. Rows and columns count from 1 too.
#pragma once

namespace sprout {

struct CellGrid {
  static constexpr int kNoCell = 0;

  int rows = 0;
  int columns = 0;

  constexpr int size() const { return rows * columns; }
  constexpr int cellAt(int row, int column) const { return (row - 1) * columns + column; }
  constexpr int rowOf(int cell) const { return (cell - 1) / columns + 1; }
  constexpr int columnOf(int cell) const { return (cell - 1) % columns + 1; }

  // The neighbours, or `kNoCell` where the board ends.
  constexpr int above(int cell) const { return rowOf(cell) > 1 ? cell - columns : kNoCell; }
  constexpr int below(int cell) const { return rowOf(cell) < rows ? cell + columns : kNoCell; }
  constexpr int leftOf(int cell) const { return columnOf(cell) > 1 ? cell - 1 : kNoCell; }
  constexpr int rightOf(int cell) const { return columnOf(cell) < columns ? cell + 1 : kNoCell; }
};

}  // namespace sprout
