/*
 * Drives a button and a wrapping text box. The button shows that it is held and runs its callback
 * when the touch ends on it. The edit box keeps UTF-32 text, so that the cursor and the length
 * limit count code points, and converts to and from UTF-8 at its edges. Changes to the text, the
 * composition or the cursor end in refresh, which sets the label and the caret anew.
 */
#include "engine/widgets.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/strings.h"

namespace sprout {
namespace {

constexpr Color kHeldTint{215, 215, 215};
constexpr int kDisabledOpacity = 130;
constexpr float kTextPadding = 20;
constexpr float kCaretWidth = 2;
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

// normalImage_ is declared before face_, so it already holds the name when the sprite is made; the
// parameter has been moved from by then.
Button::Button(std::string normalImage, std::string pressedImage)
    : normalImage_(std::move(normalImage)),
      pressedImage_(std::move(pressedImage)),
      face_(add<Sprite>(normalImage_)) {
  setAnchor(kCentre);
  setContentSize(face_.contentSize());
  face_.setAnchor({0, 0});
}

void Button::setNineSlice(Size size) {
  setContentSize(size);
  face_.setNineSlice(size);
}

void Button::setPressed(bool pressed) {
  if (pressedImage_.empty()) {
    face_.setColor(pressed ? kHeldTint : kWhite);
  } else {
    face_.setImage(pressed ? pressedImage_ : normalImage_);
    // Both pictures are stretched to the button's size, which does not change with them.
    face_.setNineSlice(contentSize());
  }
}

void Button::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  face_.setOpacity(enabled ? kOpaque : kDisabledOpacity);
}

void Button::onTouchEnded(const Touch& touch) {
  setPressed(false);
  if (isEnabled() && covers(touch.location) && onClick_) onClick_();
}

class EditBox::Caret : public Node {
  void draw(Painter& painter, const Transform& toDevice, Color tint) override {
    painter.fill(Rect({}, contentSize()), toDevice, tint);
  }
};

class EditBox::Viewport : public Node {
  void renderContent(Painter& painter, const Transform& toDevice, int opacity) override {
    painter.withClip(toDevice.apply(Rect({}, contentSize())),
                     [&] { Node::renderContent(painter, toDevice, opacity); });
  }
};

EditBox::EditBox(Size size, const std::string& background, const TextStyle& style) {
  setAnchor(kCentre);
  setContentSize(size);
  auto& frame = add<Sprite>(background);
  frame.setNineSlice(size);
  frame.setPosition(size.centre());

  const Size inner(size.width - 2 * kTextPadding, size.height - 2 * kTextPadding);
  viewport_ = &add<Viewport>();
  viewport_->setPosition({kTextPadding, kTextPadding});
  // Wider than the text by the caret, which can stand after a full line: a box 300 wide wraps at
  // 260 and shows 262.
  viewport_->setContentSize({inner.width + kCaretWidth, inner.height});

  TextStyle wrapping = style;
  wrapping.box = {inner.width, 0};
  label_ = &viewport_->add<Label>("", wrapping);
  placeholder_ = &viewport_->add<Label>("", wrapping);
  caret_ = &viewport_->add<Caret>();
  for (const auto& part : viewport_->children()) part->setAnchor(kTopLeft);
  placeholder_->setPosition({0, inner.height});
  caret_->setContentSize({kCaretWidth, style.size * Font::kLineHeight});
  caret_->setColor(style.color);
  caret_->setVisible(false);
  refresh();
}

std::string EditBox::text() const {
  return encodeUtf8(text_);
}

void EditBox::setPlaceholder(const std::string& text, Color color) {
  placeholder_->setText(text);
  placeholder_->setColor(color);
}

void EditBox::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  if (!enabled) onFocusChanged(false);
}

// Unfinished input is dropped, not committed, whether the focus comes or goes.
void EditBox::onFocusChanged(bool hasFocus) {
  caret_->setVisible(hasFocus);
  onTextComposed("");
}

void EditBox::onTextTyped(const std::string& text) {
  composition_.clear();
  // Cut to what still fits: with a limit of 10 and 8 characters held, 2 of 5 typed ones go in.
  replace(cursor_, 0, decodeUtf8(text).substr(0, maxLength_ - text_.size()));
}

void EditBox::onTextComposed(const std::string& unfinished) {
  composition_ = decodeUtf8(unfinished);
  refresh();
}

void EditBox::onEditKey(Key key) {
  if (!composition_.empty()) return;  // the keys are the input method's
  if (key == Key::Enter) onTextTyped("\n");
  if (key == Key::Backspace && cursor_ > 0) replace(cursor_ - 1, 1, U"");
  if (key == Key::Delete) replace(cursor_, 1, U"");
  if (key == Key::Left && cursor_ > 0) --cursor_;
  if (key == Key::Right && cursor_ < text_.size()) ++cursor_;
  refresh();
}

// Leaves the cursor behind the new text. From 5, Backspace moves it to 4, and Delete leaves it at
// 5. The callback runs last, when the display already matches the text.
void EditBox::replace(size_t from, size_t count, std::u32string_view with) {
  text_.replace(from, count, with);
  cursor_ = from + with.size();
  refresh();
  if (onTextChanged_) onTextChanged_();
}

// Shows the text, scrolled so that the caret's line is in view.
void EditBox::refresh() {
  const std::u32string shown = std::u32string(text_).insert(cursor_, composition_);
  label_->setText(encodeUtf8(shown));
  placeholder_->setVisible(shown.empty());

  const size_t caretAt = cursor_ + composition_.size();
  // The last line that starts at or before the caret: with starts 0, 6 and 12, a caret at 6 is on
  // the second. Even an empty label must have a line starting at 0, or std::prev would step before
  // the first.
  const Font::Line& line =
      *std::prev(std::ranges::upper_bound(label_->lines(), caretAt, {}, &Font::Line::start));
  const TextStyle& style = label_->style();
  const float x = engine().fonts.get(style.font).width(line.text.substr(0, caretAt - line.start), style.size);
  const float top = std::max(viewport_->contentSize().height, line.topLeft.y + caret_->contentSize().height);
  label_->setPosition({0, top});
  caret_->setPosition({std::min(x, style.box.width), top - line.topLeft.y});
  // Starts the blinking over, so that the caret holds steady for half a second after a change.
  caret_->stopAllActions();
  caret_->runAction(sequence({delay(0.5), repeatForever(blink(1, 1))}));
}

}  // namespace sprout
