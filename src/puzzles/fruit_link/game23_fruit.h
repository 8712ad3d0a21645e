// A fruit on the board of the fruit link. Its tag is its cell.
#pragma once

#include "engine/sprite.h"
#include "puzzles/fruit_link/fruit_rules.h"

namespace sprout {

class Game23Fruit : public Sprite, public fruit_link::Fruit {
 public:
  static std::unique_ptr<Game23Fruit> createtFruit(Fruit fruit) {
    return std::make_unique<Game23Fruit>(fruit);
  }
  explicit Game23Fruit(Fruit fruit) : Sprite(createtTexture(fruit)), Fruit(fruit) {}

 private:
  static std::string createtTexture(Fruit fruit) {
    constexpr std::array kSuffixes = {"", "_q", "_h", "_s", "_hs", "_z"};
    return "game23_obj_" + std::to_string(fruit.type) + kSuffixes.at(static_cast<size_t>(fruit.kind)) +
           ".png";
  }
};

}  // namespace sprout
