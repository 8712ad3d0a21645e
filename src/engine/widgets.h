// Buttons, panels and the edit box.
#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/sprite.h"

namespace sprout {

// A panel that only gives its children a frame of reference.
class Layout : public Node {
 public:
  explicit Layout(Size size) { setContentSize(size); }
};

// Anchored at its centre. Without a pressed picture it darkens while held; disabled, it is faint.
class Button : public Widget {
 public:
  explicit Button(std::string normalImage, std::string pressedImage = "");

  // Called when a touch that began on the button ends on it.
  void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
  void setNineSlice(Size size);
  void setPressed(bool pressed);
  void setEnabled(bool enabled) override;

  void onTouchBegan(const Touch&) override { setPressed(true); }
  void onTouchMoved(const Touch& touch) override { setPressed(covers(touch.location)); }
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch&) override { setPressed(false); }

 private:
  std::string normalImage_;
  std::string pressedImage_;
  Sprite& face_;
  std::function<void()> onClick_;
};

// Wrapping, multi-line text entry. Anchored at its centre; a touch starts the editing.
class EditBox : public Widget {
 public:
  EditBox(Size size, const std::string& background, const TextStyle& style);

  std::string text() const;
  // In characters, as the most that it takes.
  size_t length() const { return text_.size(); }
  void setPlaceholder(const std::string& text, Color color);
  // In characters, not bytes.
  void setMaxLength(size_t characters) { maxLength_ = characters; }
  void setOnTextChanged(std::function<void()> onTextChanged) { onTextChanged_ = std::move(onTextChanged); }
  void setEnabled(bool enabled) override;

  bool takesText() const override { return true; }
  void onFocusChanged(bool hasFocus) override;
  void onTextTyped(const std::string& text) override;
  void onTextComposed(const std::string& unfinished) override;
  void onEditKey(Key key) override;

 private:
  class Caret;
  class Viewport;

  void replace(size_t from, size_t count, std::u32string_view with);
  void refresh();

  std::u32string text_;
  std::u32string composition_;  // what the input method has not committed yet
  size_t cursor_ = 0;
  size_t maxLength_ = std::u32string::npos;
  std::function<void()> onTextChanged_;
  Node* viewport_;
  Label* label_;
  Label* placeholder_;
  Node* caret_;
};

}  // namespace sprout
