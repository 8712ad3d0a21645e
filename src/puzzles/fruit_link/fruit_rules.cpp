/*
 * Works out what happens on the fruit board without drawing anything. `Field` grows the chain
 * through `begin` and `reach`, and `release` hands it to a `Turn`, which collects the cells to
 * remove on its own copy of the board. `refill` then closes the gaps in the real board and reports
 * the falls for the pictures to follow. Chance enters through the fills, whose share of special
 * fruits depends on the level.
 */
#include "puzzles/fruit_link/fruit_rules.h"

#include <algorithm>
#include <utility>

#include "common/game_util.h"

namespace sprout::fruit_link {
namespace {

constexpr int kSpecialKinds = 5;
constexpr int kFruitsPerStep = 4;  // each four more fruits are worth ten more points apiece
constexpr int kPointsPerStep = 10;
constexpr int kMostPoints = 100;
constexpr int kHighestTier = 4;

struct Odds {
  int lastLevel;
  int mostAtStart;    // special fruits on the first board
  int refillPercent;  // chance that a new fruit is special
};
// Sorted by last level, as the binary search in `oddsOf` needs. Level 3 finds the entry that ends
// at 4; a level must not lie beyond the last entry, 70.
constexpr Odds kOdds[] = {{2, 2, 2},  {4, 2, 3},  {5, 2, 4},  {10, 3, 5}, {20, 4, 5},
                          {30, 5, 6}, {40, 5, 7}, {50, 5, 8}, {60, 5, 9}, {70, 5, 10}};

const Odds& oddsOf(int level) {
  return *std::ranges::lower_bound(kOdds, level, {}, &Odds::lastLevel);
}

// Up to level 5 the level number is itself the kind, so level 3 gives `Column`.
Kind specialKind(int level) {
  return static_cast<Kind>(level <= kSpecialKinds ? level : range_random(1, kSpecialKinds));
}

using Emptied = std::array<bool, kCells + 1>;

// The nearest cell above this one that still holds a fruit, or none.
int findUpFruit(const Emptied& isEmpty, int cell) {
  for (int above = cell + kColumns; above <= kCells; above += kColumns) {
    if (!isEmpty[above]) return above;
  }
  return Fall::kAboveTheBoard;
}

std::set<int> initHasFeatureItemNoList(int level) {
  std::set<int> cells;
  // A cell drawn twice does not enlarge the set, so the loop runs until it holds the wanted number
  // of different cells.
  for (const int count = range_random(1, oddsOf(level).mostAtStart); std::ssize(cells) < count;) {
    cells.insert(range_random(1, kCells));
  }
  return cells;
}

}  // namespace

BorderLists initNoBorderItemNoList() {
  BorderLists lists;
  for (int direction = 0; direction < kDirections; ++direction) {
    const auto [across, up] = kSteps[direction];
    for (int cell = 1; cell <= kCells; ++cell) {
      const int column = columnOf(cell) + across, row = rowOf(cell) + up;
      if (column < 1 || column > kColumns || row < 1 || row > kRows) lists[direction].insert(cell);
    }
  }
  return lists;
}

bool isNear(int cell, int other) {
  static const BorderLists borders = initNoBorderItemNoList();
  for (int direction = 0; direction < kDirections; ++direction) {
    // The border lists must be asked first: cells 7 and 8 differ by one, yet lie at opposite ends
    // of two rows.
    if (!borders[direction].contains(cell) &&
        cell + kSteps[direction].up * kColumns + kSteps[direction].across == other)
      return true;
  }
  return false;
}

Kind getInitFeatureId(const std::set<int>& hasFeatureItemNoList, int level, int cell) {
  return hasFeatureItemNoList.contains(cell) ? specialKind(level) : Kind::Plain;
}

Board firstFill(int level) {
  const std::set<int> hasFeatureItemNoList = initHasFeatureItemNoList(level);
  Board board;
  for (int cell = 1; cell <= kCells; ++cell) {
    const int type = range_random(1, kTypes);
    board[cell] = {type, getInitFeatureId(hasFeatureItemNoList, level, cell)};
  }
  return board;
}

Fruit makeNewFruit(int level) {
  const int type = range_random(1, kTypes);
  return {type, range_random(1, 100) <= oddsOf(level).refillPercent ? specialKind(level) : Kind::Plain};
}

Turn::Turn(const Board& board, const std::vector<int>& chain) : board(board) {
  for (const int cell : chain) removeOneFruit(cell);
}

// Five fruits give (5 - 1) / 4 + 1 = 2 steps, so 20 points each and 100 for the turn. The cap
// applies before doubling, so a fruit can bring 200.
int Turn::pointsPerFruit() const {
  const int steps = (turnFruitCount() - 1) / kFruitsPerStep + 1;
  return std::min(steps * kPointsPerStep, kMostPoints) * (doublePoints ? 2 : 1);
}

// One to four fruits give tier 0, five to eight tier 1, and 17 or more tier 4.
int Turn::turnTier() const {
  return std::min((turnFruitCount() - 1) / kFruitsPerStep, kHighestTier);
}

// The fruit counts as gone before its kind acts, so specials that reach each other still end.
void Turn::removeOneFruit(int cell) {
  if (std::ranges::count(removed, cell) > 0) return;
  removed.push_back(cell);
  const auto [type, kind] = board[cell];
  // A flag, not a factor: a second doubling fruit in the same turn adds nothing.
  if (kind == Kind::Doubling) doublePoints = true;
  if (kind == Kind::Row || kind == Kind::Cross) deleteOneRowFruit(cell);
  if (kind == Kind::Column || kind == Kind::Cross) deleteOneColFruit(cell);
  if (kind == Kind::AllOfType) deleteAllSameFruit(type);
}

void Turn::deleteOneRowFruit(int cell) {
  // Cell 10 is in column 3, so this covers 7 + 1 to 7 + 7, cells 8 to 14.
  for (int column = 1; column <= kColumns; ++column) removeOneFruit(cell - columnOf(cell) + column);
}

void Turn::deleteOneColFruit(int cell) {
  // The column number is also the number of the column's bottom cell.
  for (int other = columnOf(cell); other <= kCells; other += kColumns) removeOneFruit(other);
}

void Turn::deleteAllSameFruit(int type) {
  for (int cell = 1; cell <= kCells; ++cell) {
    if (board[cell].type == type) removeOneFruit(cell);
  }
}

std::vector<Fall> refill(Board& board, const std::vector<int>& emptied,
                         const std::function<Fruit()>& newFruit) {
  Emptied isEmpty{};
  for (const int cell : emptied) isEmpty.at(cell) = true;
  std::vector<Fall> falls;
  // Going upwards matters, as a fruit that falls leaves a hole above, which the scan meets later.
  // With only cell 1 emptied, it takes the fruit of 8, then 8 takes that of 15, until 50 gets a
  // new one.
  for (int cell = 1; cell <= kCells; ++cell) {
    if (!isEmpty[cell]) continue;
    const Fall& fall = falls.emplace_back(findUpFruit(isEmpty, cell), cell);
    if (fall.from == Fall::kAboveTheBoard) {
      board[cell] = newFruit();
    } else {
      board[cell] = board[fall.from];
      isEmpty[fall.from] = true;
    }
  }
  return falls;
}

bool Field::begin(int cell) {
  if (!chain_.empty() || hasReachedTarget()) return false;
  chain_.push_back(cell);
  return true;
}

// With the chain 1, 2, 3, moving onto 2 drops 3, while moving onto 1 reports `Crossed` and leaves
// the chain as it is for the caller to release.
Reach Field::reach(int cell) {
  if (chain_.empty() || cell == chain_.back()) return Reach::Nothing;
  const auto chained = std::ranges::find(chain_, cell);
  if (chained == chain_.end()) {
    const int newest = chain_.back();
    if (!isNear(newest, cell) || board_[cell].type != board_[newest].type) return Reach::Nothing;
    chain_.push_back(cell);
    return Reach::Added;
  }
  if (chain_.end() - chained == 2) {
    chain_.pop_back();
    return Reach::Undone;
  }
  return Reach::Crossed;
}

std::optional<Field::Burst> Field::release(const std::function<Fruit()>& newFruit) {
  // The chain is emptied before its length is checked, so a single fruit is let go as well and the
  // next `begin` can succeed.
  const std::vector<int> chain = std::exchange(chain_, {});
  if (chain.size() < 2) return std::nullopt;
  // The turn must be worked out before the refill, which overwrites the cells it reads.
  Burst burst{Turn(board_, chain), {}};
  score_ += burst.turn.score();
  burst.falls = refill(board_, burst.turn.removedCells(), newFruit);
  return burst;
}

}  // namespace sprout::fruit_link
