/*
 * Keeps the arrangement as one list, indexed by cell, and works out the rest from it. tap swaps
 * two entries at once, then refuses further taps until endMove has been called once for each of
 * the two pieces.
 */
#include "puzzles/tile_swap/tile_swap_rules.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/game_util.h"

namespace sprout::tile_swap {
namespace {

constexpr int kMovesOfASwap = 2;

}  // namespace

Board::Board() : pieces(kPieces) {
  std::iota(pieces.begin(), pieces.end(), 1);
}

Board::Board(const std::vector<int>& cellOfEachPiece) : pieces(kPieces) {
  // Turns the list round: if piece 1 stands in cell 5, entry 4 becomes 1.
  for (int piece = 1; piece <= kPieces; ++piece) pieces.at(cellOfEachPiece.at(piece - 1) - 1) = piece;
}

Board Board::shuffled() {
  std::vector<int> cells(kPieces);
  std::iota(cells.begin(), cells.end(), 1);
  // Each place swaps with itself or a later one, so no cell number is lost or repeated.
  for (int i = 0; i < kPieces; ++i) std::swap(cells[i], cells[range_random(i, kPieces - 1)]);
  return Board(cells);
}

int Board::cellOf(int piece) const {
  return static_cast<int>(std::ranges::find(pieces, piece) - pieces.begin()) + 1;
}

Tap Board::tap(int piece) {
  if (isSwapping()) return Tap::Refuse;
  const std::optional<int> chosen = std::exchange(selected_, std::nullopt);
  if (!chosen) {
    selected_ = piece;
    return Tap::Select;
  }
  if (*chosen == piece) return Tap::Cancel;
  std::swap(pieces.at(cellOf(*chosen) - 1), pieces.at(cellOf(piece) - 1));
  movesLeft = kMovesOfASwap;
  return Tap::Swap;
}

bool Board::endMove() {
  // Nothing is counted down outside a swap, so movesLeft cannot fall below zero.
  return isSwapping() && --movesLeft == 0 && isGameWin();
}

bool Board::isGameWin() const {
  for (int cell = 1; cell <= kPieces; ++cell) {
    if (pieceAt(cell) != cell) return false;
  }
  return true;
}

}  // namespace sprout::tile_swap
