/*
 * Reads the blocks' colours from their sprites into a string and plays the flood on that string,
 * apart from the game. The greedy search floods a copy for each colour and keeps the one that
 * makes the first cell's region largest.
 */
#include "support/players/flood_player.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr int kColumns = 15;
constexpr float kButtonsBelow = 80;

// The cells that the first one reaches through its own colour.
std::vector<int> region(const FloodBoard& board) {
  std::vector<int> cells{0};
  std::vector<bool> isSeen(board.size());
  isSeen[0] = true;
  // Goes by index because cells grows while it is walked.
  for (size_t i = 0; i < cells.size(); ++i) {
    const int cell = cells[i], column = cell % kColumns;
    // The column tests stop the region from wrapping round: cell 14 ends the first row, and cell
    // 15 starts the next.
    for (const int next : {cell - kColumns, cell + kColumns, column > 0 ? cell - 1 : -1,
                           column < kColumns - 1 ? cell + 1 : -1}) {
      if (next < 0 || next >= std::ssize(board) || isSeen[next] || board[next] != board[0]) continue;
      isSeen[next] = true;
      cells.push_back(next);
    }
  }
  return cells;
}

}  // namespace

FloodBoard shownFloodBoard(const Driver& app) {
  constexpr std::string_view kPrefix = "game32_block_";
  FloodBoard board;
  for (const Sprite* sprite : app.spritesStartingWith(kPrefix)) {
    if (app.centreOf(*sprite).y > kButtonsBelow) board += sprite->image()[kPrefix.size()];
  }
  return board;
}

FloodBoard flooded(FloodBoard board, char colour) {
  for (const int cell : region(board)) board[cell] = colour;
  return board;
}

std::string greedyFloodColours(FloodBoard board) {
  std::string colours;
  const auto reach = [&](char colour) { return region(flooded(board, colour)).size(); };
  while (region(board).size() < board.size()) {
    // Equal gains go to the lowest digit. While the board isn't full, the colour of some bordering
    // cell enlarges the region, so the loop ends.
    colours += std::ranges::max(std::string_view("1234567"), {}, reach);
    board = flooded(board, colours.back());
  }
  return colours;
}

void pressFloodColours(Driver& app, const std::string& colours) {
  // The topmost sprite of a colour is its button.
  for (const char colour : colours) app.tap(numbered("game32_block_", colour - '0'));
}

}  // namespace sprout
