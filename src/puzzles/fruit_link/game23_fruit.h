// The picture of a fruit on the board of the fruit link. What the fruit is, and where, the board holds.
#pragma once

#include "engine/sprite.h"
#include "puzzles/fruit_link/fruit_rules.h"

namespace sprout {

class Game23Fruit : public Sprite {
 public:
  static std::unique_ptr<Game23Fruit> createtFruit(fruit_link::Fruit fruit) {
    return std::make_unique<Game23Fruit>(fruit);
  }
  explicit Game23Fruit(fruit_link::Fruit fruit) : Sprite(createtTexture(fruit)) {}

  static std::string createtTexture(fruit_link::Fruit fruit) {
    constexpr std::array kSuffixes = {"", "_q", "_h", "_s", "_hs", "_z"};
    return "game23_obj_" + std::to_string(fruit.type) + kSuffixes.at(static_cast<size_t>(fruit.kind)) +
           ".png";
  }
};

}  // namespace sprout
