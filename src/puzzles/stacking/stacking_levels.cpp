/*
 * Holds two fixed tables, one with the outline, size and density of each block and one with the
 * levels, and looks them up for the scene. The scene takes the platforms and the queue from level,
 * then asks formOf for the form of each block in them. Platform positions are percentages of the
 * canvas but block sizes are metres, so the two cannot be compared directly. Level 1 sets a
 * FixedBeam at (50, 5), then sends two BigSquare and two Square blocks. Both tables are filled at
 * program start, so neither lookup may be called while another file's globals are being
 * initialised.
 */
#include "puzzles/stacking/stacking_levels.h"

#include <map>

namespace sprout::stacking {
namespace {

using enum Block;

// clang-format off
const std::map<Block, Form> kForms = {
    {BigSquare,   {Outline::Box,    {2, 2}, 0.4f}},
    {Square,      {Outline::Box,    {1, 1}, 0.1f}},
    {FixedSquare, {Outline::Box,    {1, 1}, 0.1f}},
    {Beam,        {Outline::Box,    {4, 1}, 0.4f}},
    {FixedBeam,   {Outline::Box,    {4, 1}, 0.4f}},
    {Brick,       {Outline::Box,    {2, 1}, 0.2f}},
    {FixedBrick,  {Outline::Box,    {2, 1}, 0.2f}},
    {Plank,       {Outline::Box,    {6, 0.33333}, 0.18f}},
    {Pillar,      {Outline::Box,    {1, 4}, 0.4f}},
    {Post,        {Outline::Box,    {1, 2}, 0.2f}},
    {BigRoof,     {Outline::Roof,   {2, 2}, 0.2f}},
    {Roof,        {Outline::Roof,   {1, 1}, 0.1f}},
    {FixedRoof,   {Outline::Roof,   {1, 1}, 0.1f}},
    {BigFunnel,   {Outline::Funnel, {2, 2}, 0.2f}},
    {Funnel,      {Outline::Funnel, {1, 1}, 0.1f}},
    {Ball,        {Outline::Ball,   {1, 1}, 0.1f}},
    {FixedBall,   {Outline::Ball,   {1, 1}, 0.1f}},
};

// The platforms, then the blocks in the order in which they come.
const std::vector<Level> kLevels = {
    /*  1 */ {{{FixedBeam, {50, 5}}},
              {BigSquare, BigSquare, Square, Square}},
    /*  2 */ {{{FixedSquare, {50, 5}}},
              {Square, Square, BigSquare, BigSquare}},
    /*  3 */ {{{FixedSquare, {50, 5}}},
              {Beam, Square, Square, Roof, Roof, Ball, Ball}},
    /*  4 */ {{{FixedBeam, {50, 5}}},
              {Beam, Beam, Brick, Brick, Post, BigRoof}},
    /*  5 */ {{{FixedSquare, {35, 5}}, {FixedSquare, {50, 5}}, {FixedSquare, {65, 5}}},
              {Ball, Ball, Plank, Square, Square, BigSquare, BigSquare, BigRoof}},
    /*  6 */ {{{FixedRoof, {35, 5}}, {FixedRoof, {65, 5}}},
              {Plank, BigRoof, BigRoof, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball}},
    /*  7 */ {{{FixedSquare, {50, 5}}},
              {Plank, Roof, Roof, Roof, Plank, Square, Square, Ball, Ball, Ball, Ball}},
    /*  8 */ {{{FixedBeam, {50, 5}}},
              {Post, Post, Beam, Square, Square, Roof, Roof, Ball, Ball, Ball, Ball}},
    /*  9 */ {{{FixedBrick, {50, 5}}},
              {Square, Square, BigSquare, Beam, Square, Square, BigRoof}},
    /* 10 */ {{{FixedSquare, {30, 5}}, {FixedSquare, {50, 5}}, {FixedSquare, {70, 5}}},
              {Square, Square, Square, Square, Square, Square, BigSquare, BigSquare, BigRoof, BigRoof, Ball,
               Ball, Ball}},
    /* 11 */ {{{FixedSquare, {30, 5}}, {FixedSquare, {70, 5}}},
              {BigSquare, BigSquare, BigRoof, BigRoof, Plank, Post, Post, Post, BigFunnel, BigFunnel}},
    /* 12 */ {{{FixedBeam, {70, 5}}, {FixedBall, {50, 10}}, {FixedBall, {45, 15}}, {FixedBall, {40, 20}}},
              {Post, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball}},
    /* 13 */ {{{FixedBeam, {50, 5}}},
              {Square, Square, Beam, Square, Square, Plank, BigSquare, BigSquare, BigRoof}},
    /* 14 */ {{{FixedBeam, {50, 5}}},
              {Roof, Roof, Roof, Roof, Funnel, Funnel, Funnel, Roof, Roof, Roof, Funnel, Funnel, Roof, Roof,
               Funnel, Roof}},
    /* 15 */ {{{FixedBeam, {50, 5}}},
              {Square, Square, Plank, BigRoof, BigRoof, Beam, BigSquare, BigSquare, Roof}},
    /* 16 */ {{{FixedSquare, {60, 5}}, {FixedSquare, {50, 5}}, {FixedSquare, {69, 12}},
               {FixedSquare, {69, 18}}, {FixedBall, {30, 20}}},
              {Plank, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball}},
    /* 17 */ {{{FixedSquare, {20, 5}}, {FixedSquare, {35, 5}}, {FixedSquare, {80, 5}},
               {FixedSquare, {65, 5}}},
              {BigFunnel, BigFunnel, BigRoof, BigRoof, Plank, BigRoof, BigRoof, BigFunnel, BigSquare,
               BigRoof}},
    /* 18 */ {{{FixedBeam, {30, 5}}, {FixedBeam, {70, 5}}},
              {Pillar, Pillar, Pillar, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Ball, Plank, Pillar, Pillar,
               Ball, Ball, Ball, Ball}},
    /* 19 */ {{{FixedBrick, {50, 5}}},
              {Square, Square, Square, Square, Plank, BigSquare, BigSquare, Roof, Roof, Ball, Ball, Ball,
               Ball, BigRoof}},
    /* 20 */ {{{FixedSquare, {70, 15}}, {FixedSquare, {70, 23}}},
              {Plank, BigSquare, Ball, Ball, Ball, Ball, Ball, Ball, Ball}},
    /* 21 */ {{{FixedSquare, {50, 5}}},
              {Plank, Pillar, Post, Post, Ball, Ball, Ball, Ball, Ball, Ball, Roof, Roof, BigRoof}},
    /* 22 */ {{{FixedSquare, {30, 5}}, {FixedSquare, {70, 5}}, {FixedRoof, {43, 5}}, {FixedRoof, {57, 5}}},
              {Ball, Ball, Pillar, Pillar, Plank, Ball, Ball, Square, Square, BigRoof, BigRoof, BigRoof}},
    /* 23 */ {{{FixedBeam, {50, 5}}},
              {BigRoof, BigRoof, BigFunnel, Plank, Square, Square, Plank, Post, Post, Ball, Ball, BigRoof}},
    /* 24 */ {{{FixedBrick, {25, 5}}, {FixedBrick, {75, 5}}},
              {BigSquare, BigSquare, Square, Square, Roof, Roof, Plank, Ball, Ball, Plank, Roof, Roof,
               Ball}},
};
// clang-format on

}  // namespace

// Every block in the enum has a row, and a new one needs a row too, or at throws std::out_of_range
// when a level uses it. The fixed blocks repeat the form of their movable twins: Beam and
// FixedBeam are both 4 by 1 metres with density 0.4, and differ only in their number and so in
// their picture. Density counts per square metre, so a BigSquare weighs 4 x 0.4 = 1.6 and a Square
// 0.1, sixteen times less.
Form formOf(Block block) {
  return kForms.at(block);
}

// Level 1 is at index 0 and level 24 at index 23. For 0 the index becomes a huge unsigned number,
// and for 25 it is one past the last row, so at throws std::out_of_range in both cases. The table
// needs as many rows as the count in the game's entry, now 24. The reference points into the
// table, which lives as long as the program, so the caller may hold on to it without a copy.
const Level& level(int number) {
  return kLevels.at(number - 1);
}

}  // namespace sprout::stacking
