// The blocks and the levels of stacking.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace sprout::stacking {

// The numbers name the pictures.
enum class Block {
  BigSquare = 1,
  Square = 2,
  BigRoof = 3,
  Roof = 4,
  Ball = 5,
  Beam = 6,
  Brick = 8,
  FixedBeam = 9,
  FixedBrick = 10,
  FixedSquare = 11,
  FixedRoof = 12,
  FixedBall = 13,
  Plank = 14,
  Pillar = 15,
  Post = 17,
  BigFunnel = 18,
  Funnel = 19,
};

// A roof is a triangle on its base; a funnel points down.
enum class Outline { Box, Roof, Funnel, Ball };

struct Form {
  Outline outline;
  Size metres;
  float density;
};

struct Platform {
  Block block;
  Vec2 percent;
};

struct Level {
  std::vector<Platform> platforms;
  std::vector<Block> queue;
};

Form formOf(Block block);
// From 1.
const Level& level(int number);

}  // namespace sprout::stacking
