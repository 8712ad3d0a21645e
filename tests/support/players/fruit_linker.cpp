/*
 * Grows one chain from each cell of the current board, has the game's own rules score them, and
 * draws the best with the finger.
 */
#include "support/players/fruit_linker.h"

#include <algorithm>

#include "puzzles/fruit_link/game_sence23.h"

namespace sprout {
namespace {

using namespace fruit_link;

// Always on to the first neighbour that fits, as far as that goes.
std::vector<int> chainFrom(const Board& board, int start) {
  std::vector<int> chain = {start};
  for (int cell = 1; cell <= kCells; ++cell) {
    if (isNear(chain.back(), cell) && board[cell].type == board[start].type &&
        !std::ranges::count(chain, cell)) {
      chain.push_back(cell);
      // The loop's increment makes this 1, so the search starts over from the new end of the
      // chain.
      cell = 0;
    }
  }
  return chain;
}

}  // namespace

void FruitLinker::start() {
  app_.advance(4.1);
  if (app_.all<Game23Fruit>().empty()) app_.tap(percent(50, 40));
}

Board FruitLinker::board() const {
  return app_.screen<GameSence23>().field().board();
}

std::vector<int> FruitLinker::bestChain() const {
  const Board now = board();
  std::pair<int, std::vector<int>> best;
  for (int cell = 1; cell <= kCells; ++cell) {
    const std::vector<int> chain = chainFrom(now, cell);
    // Lone fruits are left out. Pairs compare by score first; if no two fruits link, the result is
    // empty.
    if (chain.size() > 1) best = std::max(best, {Turn(now, chain).score(), chain});
  }
  return best.second;
}

void FruitLinker::trace(const std::vector<int>& chain) {
  // The chain must not be empty, or at() throws.
  app_.press(GameSence23::placeOf(chain.at(0)));
  for (const int cell : chain) {
    app_.moveTo(GameSence23::placeOf(cell));
    app_.advance(0.1);
  }
}

void FruitLinker::link(const std::vector<int>& chain) {
  trace(chain);
  app_.release(GameSence23::placeOf(chain.back()));
}

void FruitLinker::play() {
  while (!app_.screen<GameScene>().isOver()) {
    link(bestChain());
    app_.advance(1);
  }
}

}  // namespace sprout
