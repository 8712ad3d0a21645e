// A scrolling list. It tells a tap from a drag, glides, bounces, and follows the mouse wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets.h"

namespace sprout {

// Anchored at its centre. Items run from the top or from the left, centred across the list.
class ListView : public Widget {
 public:
  enum class Direction { Vertical, Horizontal };

  ListView(Direction direction, Size size, float gap = 0);

  // Appends a panel of the button's size that holds the button; labels can be added to the panel.
  Layout& addItem(std::unique_ptr<Button> button);
  int itemCount() const { return static_cast<int>(items_.size()); }
  Layout& item(int index) const { return *items_.at(index).panel; }

  // Brings the item, counted from 0, as near to the middle as the list's ends allow.
  void jumpToItem(int index);
  // Called with the item's index when a tap on it is released.
  void setOnSelect(std::function<void(int)> onSelect) { onSelect_ = std::move(onSelect); }

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;
  void onWheel(float notches) override;
  void advance(Duration frame) override;

 protected:
  void renderContent(Painter& painter, const Transform& toDevice, int opacity) override;

 private:
  struct Item {
    Layout* panel;
    Button* button;
    float middle;  // along the list, from its start
  };

  float along(Size size) const;
  float along(Vec2 movement) const;
  float maxScroll() const;
  float overshoot() const;
  std::optional<int> itemAt(Vec2 point) const;
  void scrollTo(float scroll);
  void press(std::optional<int> index);
  void drawScrollBar(Painter& painter, const Transform& toDevice) const;

  Direction direction_;
  float gap_;
  std::vector<Item> items_;
  std::function<void(int)> onSelect_;
  float length_ = 0;
  float scroll_ = 0;
  float scrollLastFrame_ = 0;
  float speed_ = 0;  // pixels a second
  bool isHeld_ = false;
  bool isDragged_ = false;
  std::optional<int> pressed_;
};

}  // namespace sprout
