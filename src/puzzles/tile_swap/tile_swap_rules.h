// The rules of the tile swap, apart from its pictures: which piece stands in which cell of the board, the
// piece chosen to be swapped, the swap under way, and when the picture is whole again.
#pragma once

#include <optional>
#include <vector>

namespace sprout::tile_swap {

// Pieces and cells are both numbered from 1, row by row from the top left; piece n belongs in cell n.
constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr int kPieces = kColumns * kRows;

// What a tap on a piece does.
enum class Tap {
  Select,  // it is chosen, to be swapped with the next piece tapped
  Cancel,  // it was the chosen one, and is chosen no more
  Swap,    // it changes cells with the chosen one
  Refuse,  // a swap is under way
};

class Board {
 public:
  // Each piece in its own cell.
  Board();
  // By piece, from piece 1: the cell that each stands in, every cell once.
  explicit Board(const std::vector<int>& cellOfEachPiece);
  // A piece may stay in its own cell, in rare cases every piece.
  static Board shuffled();

  int pieceAt(int cell) const { return pieces.at(cell - 1); }
  int cellOf(int piece) const;
  std::optional<int> selected() const { return selected_; }
  bool isSwapping() const { return movesLeft > 0; }

  Tap tap(int piece);
  // One of the two pieces of a swap has come to its new cell. Gives whether the swap is over with every
  // piece in its own cell: the picture is judged only then, so a shuffle that leaves it whole does not win.
  bool endMove();
  bool isGameWin() const;

 private:
  std::vector<int> pieces;  // by cell, from cell 1
  std::optional<int> selected_;
  int movesLeft = 0;  // of the swap under way
};

}  // namespace sprout::tile_swap
