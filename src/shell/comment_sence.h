// The feedback form: a text that is posted to the feedback server, if the host has one. It thanks the
// player only when the server took the text; otherwise the text stays in the box to be sent again.
#pragma once

#include <chrono>

#include "common/screen.h"

namespace sprout {

class CommentSence : public Screen {
 public:
  static constexpr std::chrono::milliseconds kLongestWait = std::chrono::seconds(10);

  static ScenePtr createScene();

  // How long a post waits for the server's answer; a test may shorten it.
  void setLongestWait(std::chrono::milliseconds wait) { longestWait = wait; }

 private:
  enum class Command { Commit = 1, Cancel = 2, DialogBack = 3 };

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;

  void addEditBox();
  void addNotes();
  Button& addCommand(Node& parent, const char* image, Vec2 position, float scale, Command command);
  void initDialog();
  void onButtonClicked(Command command);
  void onTextChanged();
  void commitRequest();
  void onHttpRequestCompleted(const HttpClient::Response& response);
  void showSending(bool isSending);
  void showNotSent(const char* noteKey);

  Sprite* backButton = nullptr;
  EditBox* editBox = nullptr;
  Label* count = nullptr;
  Label* note = nullptr;
  Button* commitButton = nullptr;
  Button* cancelButton = nullptr;
  Layout* dialog = nullptr;
  HttpClient::Waiting sending;
  std::chrono::milliseconds longestWait = kLongestWait;
};

}  // namespace sprout
