/*
 * Moves a row or column of buttons under a finger, a wheel or its own speed. Every move goes
 * through scrollTo, which places the panels from scroll_, the distance from the list's start to
 * the near edge of the view. Touches set scroll_ and pressed_ at once; advance measures the speed
 * while the list is held, and afterwards springs back or glides. Items are only appended, so an
 * index in pressed_ stays valid.
 */
#include "engine/list_view.h"

#include <algorithm>
#include <numeric>

#include "engine/painter.h"

namespace sprout {
namespace {

constexpr float kDragThreshold = 14;  // a small child's tap wobbles
constexpr float kStopsOnTouch = 150;  // a touch on a list faster than this stops it and selects nothing
constexpr float kRestingSpeed = 10;
constexpr float kGlideKept = 0.92f;     // of the speed, each frame
constexpr float kBounceKept = 0.7f;     // of the overshoot, each frame
constexpr float kPullBeyondEnd = 0.4f;  // how far the list follows a finger past its end
constexpr float kWheelSpeed = 420;
constexpr float kScrollBarInset = 7;
constexpr float kScrollBarWidth = 4;
constexpr Color kScrollBarColor{22, 64, 90, 90};

}  // namespace

ListView::ListView(Direction direction, Size size, float gap) : direction_(direction), gap_(gap) {
  setAnchor(kCentre);
  setContentSize(size);
}

Layout& ListView::addItem(std::unique_ptr<Button> button) {
  const Size size = button->contentSize();
  auto& panel = add<Layout>(size);
  panel.setAnchor(kCentre);
  button->setPosition(size.centre());
  // With a gap of 10, two buttons 100 long get middles 50 and 160, and length_ becomes 210.
  const float start = items_.empty() ? 0 : length_ + gap_;
  items_.push_back({&panel, &panel.addChild(std::move(button)), start + along(size) / 2});
  length_ = start + along(size);
  scrollTo(scroll_);
  return panel;
}

void ListView::jumpToItem(int index) {
  if (items_.empty()) return;
  const float middle = items_[std::clamp(index, 0, itemCount() - 1)].middle;
  scrollTo(std::clamp(middle - along(contentSize()) / 2, 0.0f, maxScroll()));
  speed_ = 0;
}

void ListView::onTouchBegan(const Touch& touch) {
  isHeld_ = true;
  // A touch that stops a fast glide counts as a drag from the start, so nothing is pressed and its
  // release selects nothing.
  isDragged_ = std::abs(speed_) > kStopsOnTouch;
  speed_ = 0;
  scrollLastFrame_ = scroll_;
  if (!isDragged_) press(itemAt(touch.location));
}

void ListView::onTouchMoved(const Touch& touch) {
  // Once set, this holds for the rest of the touch, even if the finger returns to where it began.
  isDragged_ |= std::abs(along(touch.location - touch.start)) > kDragThreshold;
  if (!isDragged_) return;
  press(std::nullopt);
  scrollTo(scroll_ + along(touch.location - touch.previous) * (overshoot() == 0 ? 1 : kPullBeyondEnd));
}

void ListView::onTouchEnded(const Touch& touch) {
  // Read before onTouchCancelled clears it. A drag has already emptied it.
  const std::optional<int> tapped = pressed_;
  onTouchCancelled(touch);
  if (tapped && tapped == itemAt(touch.location) && onSelect_) onSelect_(*tapped);
}

void ListView::onTouchCancelled(const Touch&) {
  isHeld_ = false;
  press(std::nullopt);
}

void ListView::onWheel(float notches) {
  if (!isHeld_) speed_ -= notches * kWheelSpeed;
}

void ListView::advance(Duration frame) {
  Widget::advance(frame);
  const auto seconds = static_cast<float>(toSeconds(frame));
  if (isHeld_) {
    // Averages the old speed with the one just measured: 10 pixels in a 60th of a second is 600,
    // so from rest speed_ becomes 300. What is left at release becomes the glide.
    speed_ = std::midpoint(speed_, (scroll_ - scrollLastFrame_) / seconds);
    scrollLastFrame_ = scroll_;
  } else if (const float beyond = overshoot(); beyond != 0) {
    speed_ = 0;
    const float end = std::clamp(scroll_, 0.0f, maxScroll());
    // An overshoot of 20 shrinks to 14, then 9.8. Below 1 it lands exactly on the end, so
    // overshoot() gives 0 and the bounce is over.
    scrollTo(std::abs(beyond) < 1 ? end : end + beyond * kBounceKept);
  } else if (speed_ != 0) {
    scrollTo(scroll_ + speed_ * seconds);
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * kGlideKept;
  }
}

void ListView::renderContent(Painter& painter, const Transform& toDevice, int opacity) {
  painter.withClip(toDevice.apply(Rect({}, contentSize())), [&] {
    Widget::renderContent(painter, toDevice, opacity);
    if (maxScroll() > 0 && (isHeld_ || speed_ != 0)) drawScrollBar(painter, toDevice);
  });
}

void ListView::drawScrollBar(Painter& painter, const Transform& toDevice) const {
  const Size size = contentSize();
  const float track = along(size) - 2 * kScrollBarInset;
  const float bar = track * along(size) / length_;
  // A view of 200 on a length of 400 has a track of 186 and a bar of 93, which at scroll 200 runs
  // from 100 to 193. The caller has checked that maxScroll() is above 0.
  const float start = kScrollBarInset + (track - bar) * scroll_ / maxScroll();
  const Rect upright(size.width - kScrollBarInset, size.height - start - bar, kScrollBarWidth, bar);
  const Rect lying(start, kScrollBarInset, bar, kScrollBarWidth);
  painter.fill(direction_ == Direction::Vertical ? upright : lying, toDevice, kScrollBarColor);
}

float ListView::along(Size size) const {
  return direction_ == Direction::Vertical ? size.height : size.width;
}

// How much further the list scrolls when a finger moves so.
float ListView::along(Vec2 movement) const {
  // y runs up, so a finger going up, or left in a horizontal list, brings later items into view.
  return direction_ == Direction::Vertical ? movement.y : -movement.x;
}

float ListView::maxScroll() const {
  return std::max(0.0f, length_ - along(contentSize()));
}

float ListView::overshoot() const {
  return scroll_ - std::clamp(scroll_, 0.0f, maxScroll());
}

std::optional<int> ListView::itemAt(Vec2 point) const {
  for (int index = 0; covers(point) && index < itemCount(); ++index) {
    if (item(index).contains(point)) return index;
  }
  return std::nullopt;
}

// Items out of view are hidden, so that a long list costs no more to draw than a short one.
void ListView::scrollTo(float scroll) {
  // Not clamped, since a drag may pull past an end until advance brings the list back.
  scroll_ = scroll;
  const Size size = contentSize();
  for (const Item& each : items_) {
    const float place = each.middle - scroll_;
    each.panel->setPosition(direction_ == Direction::Vertical ? Vec2(size.width / 2, size.height - place)
                                                              : Vec2(place, size.height / 2));
    // Comes after setPosition, because the box follows the position.
    each.panel->setVisible(each.panel->boundingBox().intersects(Rect({}, size)));
  }
}

void ListView::press(std::optional<int> index) {
  if (pressed_) items_[*pressed_].button->setPressed(false);
  pressed_ = index;
  if (pressed_) items_[*pressed_].button->setPressed(true);
}

}  // namespace sprout
