/*
 * Works out what hits, explosions and lost balls do to the field, the money and the lives. A plain
 * block that is hit goes in two calls: hit marks it broken and pays for it, and remove takes it
 * out and counts it. explode does both at once for up to five blocks. Both pay through scoreHit,
 * which goes by the steps since the last paid hit, so nextStep has to be called once for each
 * physics step.
 */
#include "puzzles/ball_and_bricks/ball_and_bricks_rules.h"

#include <algorithm>
#include <limits>

namespace sprout::ball_and_bricks {
namespace {

struct HitMoney {
  int withinSteps;  // of the hit before
  int money;
};
// Rising order is needed for the binary search in scoreHit, and the last row catches every longer
// gap. A gap of 5 steps earns 50, 6 earns 40 and 61 earns 10.
constexpr HitMoney kHitMoney[] = {
    {5, 50}, {15, 40}, {30, 30}, {60, 20}, {std::numeric_limits<int>::max(), 10}};

struct SpeedValues {
  Speed speed;
  float upward;  // metres a second
  float change;  // of the speed of the balls in play, when it is chosen
};
constexpr SpeedValues kSpeeds[] = {{Speed::Slow, 25, 0.5}, {Speed::Normal, 30, 1}, {Speed::Fast, 35, 1.5}};

const SpeedValues& valuesOf(Speed speed) {
  return *std::ranges::find(kSpeeds, speed, &SpeedValues::speed);
}

}  // namespace

void Field::lay(int cell, BlockKind kind) {
  blocks[cell] = {kind};
  if (kind != BlockKind::Wall) ++total;
}

int Field::addBall() {
  balls[++lastNumber] = BallKind::Normal;
  return lastNumber;
}

void Field::armBalls() {
  for (auto& [ball, kind] : balls) kind = BallKind::Boom;
}

int Field::dropItem(ItemKind kind) {
  items[++lastNumber] = kind;
  return lastNumber;
}

Hit Field::hit(int ball, int cell) {
  Block& block = blocks.at(cell);
  // Tested first, so that a boom ball sets off walls and wood too.
  if (ballKind(ball) == BallKind::Boom || block.kind == BlockKind::Boom) return Hit::Explode;
  if (block.kind == BlockKind::Wood) return Hit::Soften;
  if (block.kind == BlockKind::Wall) return Hit::Bounce;
  if (block.isBroken) return Hit::Nothing;
  block.isBroken = true;
  money_ += scoreHit();
  return Hit::Break;
}

void Field::remove(int cell) {
  if (blocks.at(cell).kind != BlockKind::Wall) ++cleared;
  blocks.erase(cell);
}

std::vector<int> Field::explode(int cell) {
  const int amount = scoreHit();
  std::vector<int> neighbours = {cell, cell - kRows, cell + kRows};
  // Cell 41 heads the second column, so cell 40, at the foot of the first, is no neighbour. Cells
  // beyond the first or last column are simply not found in blocks.
  if ((cell - 1) % kRows != 0) neighbours.push_back(cell - 1);
  if (cell % kRows != 0) neighbours.push_back(cell + 1);
  std::vector<int> taken;
  for (const int each : neighbours) {
    const auto block = blocks.find(each);
    // A broken block has already been paid for and waits for its own remove.
    if (block == blocks.end() || block->second.isBroken) continue;
    remove(each);
    money_ += amount;
    taken.push_back(each);
  }
  return taken;
}

int Field::scoreHit() {
  const int steps = step - std::exchange(lastHitStep, step);
  hitMoney_ = std::ranges::lower_bound(kHitMoney, steps, {}, &HitMoney::withinSteps)->money;
  return hitMoney_;
}

bool Field::resizePaddle(int size) {
  if (size < 1 || size > kLargestPaddleSize) return false;
  paddleSize_ = size;
  return true;
}

float Field::upwardSpeed() const {
  return valuesOf(speed_).upward;
}

float Field::changeSpeed(Speed speed) {
  speed_ = speed;
  return valuesOf(speed).change;
}

bool Field::loseLife() {
  // The test for 0 comes before the decrement, so lives_ cannot go below 0.
  if (lives_ == 0 || --lives_ == 0) return false;
  paddleSize_ = kStartingPaddleSize;
  speed_ = Speed::Normal;
  isLaunched_ = false;
  return true;
}

}  // namespace sprout::ball_and_bricks
