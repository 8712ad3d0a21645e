// Putting pictures and texts on a node, in one line each:
//
//   addSprite(*this, "btn_exit.png", percent(10, 7), {.scale = 0.5, .z = 1});
#pragma once

#include <string>

#include "common/canvas.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/widgets.h"

namespace sprout {

struct Placement {
  Scale scale = 1;
  int z = 0;
  Vec2 anchor = Node::kCentre;
  int tag = 0;
};

template <std::derived_from<Node> T>
T& place(Node& parent, std::unique_ptr<T> node, Vec2 position, const Placement& placement = {}) {
  node->setPosition(position);
  node->setScale(placement.scale);
  node->setAnchor(placement.anchor);
  node->setTag(placement.tag);
  return parent.addChild(std::move(node), placement.z);
}

Sprite& addSprite(Node& parent, const std::string& image, Vec2 position, const Placement& placement = {});
Label& addLabel(Node& parent, std::string text, const TextStyle& style, Vec2 position,
                const Placement& placement = {});
Button& addButton(Node& parent, const std::string& image, Vec2 position, std::function<void()> onClick,
                  const Placement& placement = {});

// In the middle of the canvas, behind everything else.
Sprite& addBackground(Node& parent, const std::string& image);

// A button that is not there is never hit.
inline bool isHit(const Node* node, Vec2 point) {
  return node && node->contains(point);
}

}  // namespace sprout
