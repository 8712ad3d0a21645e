#include "puzzles/ball_and_bricks/ball_and_bricks_rules.h"

namespace sprout::ball_and_bricks {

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
  if (ballKind(ball) == BallKind::Boom || block.kind == BlockKind::Boom) return Hit::Explode;
  if (block.kind == BlockKind::Wood) return Hit::Soften;
  if (block.kind == BlockKind::Wall) return Hit::Bounce;
  if (block.isBroken) return Hit::Nothing;
  block.isBroken = true;
  return Hit::Break;
}

void Field::remove(int cell) {
  if (blocks.at(cell).kind != BlockKind::Wall) ++cleared;
  blocks.erase(cell);
}

std::vector<int> Field::explode(int cell) {
  std::vector<int> neighbours = {cell, cell - kRows, cell + kRows};
  if ((cell - 1) % kRows != 0) neighbours.push_back(cell - 1);
  if (cell % kRows != 0) neighbours.push_back(cell + 1);
  std::vector<int> taken;
  for (const int each : neighbours) {
    const auto block = blocks.find(each);
    if (block == blocks.end() || block->second.isBroken) continue;
    remove(each);
    taken.push_back(each);
  }
  return taken;
}

}  // namespace sprout::ball_and_bricks
