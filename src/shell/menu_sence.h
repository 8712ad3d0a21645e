// The main menu, with the sound switch and the two consent dialogs.
#pragma once

#include <map>

#include "common/screen.h"

namespace sprout {

// Each pointer below starts as null, and the inline show and hide helpers dereference a dialog's
// root without a check. A dialog's root must therefore be set before either of its two helpers is
// called.
class MenuSence : public Screen {
 public:
  static ScenePtr createScene();

 private:
  struct FirstDialog {
    Node* root = nullptr;
    Node* privacyLink = nullptr;
    Node* agreementLink = nullptr;
    Node* cancel = nullptr;
    Node* ok = nullptr;
  };
  struct SecondDialog {
    Node* root = nullptr;
    Node* exit = nullptr;
    Node* ok = nullptr;
  };

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;

  void addButtons();
  void addTitleSprite();
  void titleMove(int piece);
  void titleMoveCallback(const Node& piece);
  void launchFirework();
  void touchMenu(Vec2 point);
  void toggleSound();

  Node& addDialog(float panelHeightScale);
  void addFirstDialog();
  void addSecondDialog();
  void accordAppUseTimeShowYszc();
  void touchFirstDialog(Vec2 point);
  void touchSecondDialog(Vec2 point);
  // Showing and hiding only switches the visibility of the root, so the dialog's nodes stay in the
  // tree and the pointers in the struct stay usable afterwards.
  void showFirstStartYszcAndYhxy() { firstDialog.root->setVisible(true); }
  void hideFirstStartYszcAndYhxy() { firstDialog.root->setVisible(false); }
  void showSecondStartYszcAndYhxy() { secondDialog.root->setVisible(true); }
  void hideSecondStartYszcAndYhxy() { secondDialog.root->setVisible(false); }
  void callAndroid(bool agreed);
  void doDelayExit();
  void doDelayExitCallback();

  Sprite* soundButton = nullptr;
  Sprite* exitButton = nullptr;
  Sprite* startButton = nullptr;
  Sprite* feedbackButton = nullptr;
  Sprite* showConsentButton1 = nullptr;
  Sprite* showConsentButton2 = nullptr;
  // Keyed by piece number and iterated in ascending order. Looking up an absent key with [] would
  // insert a null sprite, so use find or contains to test for a piece.
  std::map<int, Sprite*> titlePieces;
  FirstDialog firstDialog;
  SecondDialog secondDialog;
};

}  // namespace sprout
