// The rules of the fruit link, apart from its pictures. Cells count from 1 at the bottom left, row by row.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace sprout::fruit_link {

constexpr int kColumns = 7;
constexpr int kRows = 8;
constexpr int kCells = kColumns * kRows;
constexpr int kTypes = 5;

// What else happens when a fruit goes.
enum class Kind { Plain = 0, Doubling = 1, Row = 2, Column = 3, Cross = 4, AllOfType = 5 };

struct Fruit {
  int type = 1;
  Kind kind = Kind::Plain;
};

// By cell number; entry 0 is not used.
using Board = std::array<Fruit, kCells + 1>;

constexpr int columnOf(int cell) {
  return (cell - 1) % kColumns + 1;
}
constexpr int rowOf(int cell) {
  return (cell - 1) / kColumns + 1;
}
// The eight directions, from up-left clockwise.
struct Step {
  int across, up;
};
constexpr int kDirections = 8;
constexpr Step kSteps[kDirections] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
// For each direction, the cells that have no neighbour that way: the board does not wrap.
using BorderLists = std::array<std::set<int>, kDirections>;
BorderLists initNoBorderItemNoList();
// In any of the eight directions.
bool isNear(int cell, int other);

constexpr int targetScoreOf(int level) {
  return 1350 + 300 * level;
}

// Random fruit. Each of the first five levels brings one special kind; later ones mix them.
Board firstFill(int level);
// What a fruit of the first fill is: plain, unless its cell is one of those chosen for a special fruit.
Kind getInitFeatureId(const std::set<int>& hasFeatureItemNoList, int level, int cell);
Fruit makeNewFruit(int level);

// What releasing a chain removes and scores.
class Turn {
 public:
  Turn(const Board& board, const std::vector<int>& chain);

  // The chain's cells and those that special fruits took along.
  const std::vector<int>& removedCells() const { return removed; }
  int pointsPerFruit() const;
  int score() const { return pointsPerFruit() * turnFruitCount(); }
  // How much praise it earns, from 0 to 4.
  int turnTier() const;

 private:
  int turnFruitCount() const { return static_cast<int>(removed.size()); }
  void removeOneFruit(int cell);
  void deleteOneRowFruit(int cell);
  void deleteOneColFruit(int cell);
  void deleteAllSameFruit(int type);

  Board board;
  std::vector<int> removed;
  bool doublePoints = false;
};

// Where a fruit of the refill comes from and where it ends.
struct Fall {
  static constexpr int kAboveTheBoard = 0;  // a new fruit

  int from;
  int to;
};
// From the bottom up, each emptied cell takes the nearest fruit above it, or a new one from above the
// board. Gives the falls in that order.
std::vector<Fall> refill(Board& board, const std::vector<int>& emptied,
                         const std::function<Fruit()>& newFruit);

// What the finger did to the chain as it moved onto a fruit.
enum class Reach {
  Nothing,  // the fruit is the newest of the chain, or one that cannot join it
  Added,    // a neighbour of the newest, of its type
  Undone,   // back onto the one before the newest, which is newest again
  Crossed,  // onto another fruit of the chain, which lets it go
};

// The board of one attempt, the chain that the child draws on it and the points of the turns so far.
class Field {
 public:
  explicit Field(int level, const Board& board = {}) : board_(board), target(targetScoreOf(level)) {}

  const Board& board() const { return board_; }
  // Its cells, the newest last.
  const std::vector<int>& chain() const { return chain_; }
  int score() const { return score_; }
  bool hasReachedTarget() const { return score_ >= target; }

  // Starts a chain on a fruit, unless one is being drawn or the target has been reached.
  bool begin(int cell);
  Reach reach(int cell);
  // The chain goes and scores nothing.
  void cancel() { chain_.clear(); }

  struct Burst {
    Turn turn;
    std::vector<Fall> falls;
  };
  // Letting go of a chain of two fruits or more removes it and what its special fruits take along, scores
  // it and refills the board. A shorter chain just goes.
  std::optional<Burst> release(const std::function<Fruit()>& newFruit);

 private:
  Board board_;
  std::vector<int> chain_;
  int score_ = 0;
  int target;
};

}  // namespace sprout::fruit_link
