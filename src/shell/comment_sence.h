// The feedback form: a text that is posted to the feedback server, if the host has one.
#pragma once

#include "common/screen.h"

namespace sprout {

class CommentSence : public Screen {
 public:
  static ScenePtr createScene();

 private:
  enum class Command { Commit = 1, Cancel = 2, DialogBack = 3 };

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;

  void addEditBox();
  Button& addCommand(Node& parent, const char* image, Vec2 position, float scale, Command command);
  void initDialog();
  void onButtonClicked(Command command);
  void commitRequest();

  Sprite* backButton = nullptr;
  EditBox* editBox = nullptr;
  Button* commitButton = nullptr;
  Button* cancelButton = nullptr;
  Layout* dialog = nullptr;
};

}  // namespace sprout
