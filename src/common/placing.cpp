/*
 * Builds pictures, texts and buttons and hands them to `place`, which sets them up before the
 * parent takes ownership. The returned references are to nodes that the parent now owns.
 */
#include "common/placing.h"

namespace sprout {

Sprite& addSprite(Node& parent, const std::string& image, Vec2 position, const Placement& placement) {
  return place(parent, std::make_unique<Sprite>(image), position, placement);
}

Label& addLabel(Node& parent, std::string text, const TextStyle& style, Vec2 position,
                const Placement& placement) {
  return place(parent, std::make_unique<Label>(std::move(text), style), position, placement);
}

Button& addButton(Node& parent, const std::string& image, Vec2 position, std::function<void()> onClick,
                  const Placement& placement) {
  Button& button = place(parent, std::make_unique<Button>(image), position, placement);
  button.setOnClick(std::move(onClick));
  return button;
}

Sprite& addBackground(Node& parent, const std::string& image) {
  // Anything placed at the default z of 0 covers it, also when added earlier.
  return addSprite(parent, image, kCanvas.centre(), {.z = -1});
}

}  // namespace sprout
