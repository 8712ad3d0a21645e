/*
 * Runs the main menu: a title whose pieces hop in turn, fireworks, buttons, and two consent
 * dialogs that are built hidden and shown when needed. While a dialog is visible it gets every
 * touch, and the menu beneath gets none. Cancelling the first dialog leads to the second. Agreeing
 * in either one passes the answer on and returns to the menu, while refusing in the second passes
 * that on, resets the stored count and ends the program after a short delay.
 */
#include "shell/menu_sence.h"

#include "shell/comment_sence.h"

namespace sprout {
namespace {

constexpr auto kMusic = "bgmusic_menu.mp3";
// The setting that counts how often the menu was built; a value of 0 makes the menu ask for
// consent.
constexpr auto kMenuCountKey = "appUseTime_new";
constexpr auto kPrivacyPage = "/html/yszc/yszc_zorpavellin.html";
constexpr auto kAgreementPage = "/html/yhxy/yhxy_zorpavellin.html";

constexpr int kTitlePieces = 8;
constexpr int kTitlePiecesPerRow = 4;
// Higher than the z of 1 that the start, sound and exit buttons have, so that a dialog covers
// them.
constexpr int kDialogDepth = 5;
constexpr Color kLinkBlue{0, 0, 255};
const TextStyle kDialogTitle{.size = 60, .color = kBlack};
const TextStyle kDialogText{.size = 38, .color = kBlack};
const TextStyle kDialogLink{.size = 38, .color = kLinkBlue};

const char* soundButtonImage() {
  return GameUtil::isSoundOpen ? "btn_sound_open.png" : "btn_sound_close.png";
}

// `box` is measured before the label is scaled by half: 690 by 500 takes up 345 by 250 on the
// dialog. `style` is a copy, so setting its box does not touch the shared constants.
Label& addDialogText(Node& dialog, const char* key, TextStyle style, Vec2 position, Size box = {}) {
  style.box = box;
  return addLabel(dialog, texts().get(key), style, position, {.scale = 0.5});
}

Sprite& addDialogButton(Node& dialog, const char* image, Vec2 position) {
  return addSprite(dialog, image, position, {.scale = 0.5});
}

void openConsentPage(const char* path) {
  playButtonSound();
  engine().host.openUrl(engine().host.consentServer() + path);
}

}  // namespace

ScenePtr MenuSence::createScene() {
  return makeScene<MenuSence>();
}

void MenuSence::init() {
  startMusic(kMusic);
  addBackground(*this, "menubg.png");
  addTitleSprite();
  addButtons();
  addFirstDialog();
  addSecondDialog();
  // Comes after both dialogs are built, because it may show the first one straight away.
  accordAppUseTimeShowYszc();
  schedule(0.5, [this] { launchFirework(); });
}

void MenuSence::keyback() {
  director().end();
}

// The order of the tests does not matter as long as one dialog is hidden before the other is
// shown, as touchFirstDialog does.
void MenuSence::onTouchBegan(const Touch& touch) {
  if (firstDialog.root->isVisible()) {
    touchFirstDialog(touch.location);
  } else if (secondDialog.root->isVisible()) {
    touchSecondDialog(touch.location);
  } else {
    touchMenu(touch.location);
  }
}

void MenuSence::addButtons() {
  soundButton = &addSprite(*this, soundButtonImage(), percent(90, 7), {.z = 1});
  exitButton = &addSprite(*this, "btn_exit.png", percent(10, 7), {.z = 1});
  startButton = &addSprite(*this, "btn_start1.png", percent(50, 15), {.scale = uniform(1), .z = 1});
  feedbackButton = &addSprite(*this, "comment_showbtn.png", percent(91, 52), {.scale = 0.3});
  showConsentButton1 = &addSprite(*this, "yszc_showbtn1.png", percent(9, 52), {.scale = 0.3});
  showConsentButton2 = &addSprite(*this, "yszc_showbtn2.png", percent(9, 46), {.scale = 0.3});
  for (Sprite* button : {startButton, feedbackButton, showConsentButton1, showConsentButton2}) {
    scaleBigToSmallRepeat(*button);
  }
}

void MenuSence::addTitleSprite() {
  rotate(addSprite(*this, "sunshine.png", percent(50, 73), {.scale = 0.6}), 2);
  for (int piece = 1; piece <= kTitlePieces; ++piece) {
    // Pieces 1 to 4 form one row and 5 to 8 the other. Piece 6 gets column (6 - 1) % 4 = 1, so it
    // stands at 17 + 22 = 39 percent across and 65 percent in height.
    const int column = (piece - 1) % kTitlePiecesPerRow;
    const Vec2 position = percent(17 + 22 * column, piece <= kTitlePiecesPerRow ? 80 : 65);
    titlePieces[piece] =
        &addSprite(*this, numbered("title_", piece), position, {.scale = 0.57, .tag = piece});
  }
  // Starts the endless round; from here on each piece sets off the next.
  titleMove(1);
}

// The jump's target is the place where the piece already stands, so it hops and lands where it
// began, and repeated rounds do not shift it. The callback comes after the jump in the sequence,
// so one piece moves at a time.
void MenuSence::titleMove(int piece) {
  Sprite& sprite = *titlePieces.at(piece);
  sprite.runAction(sequence(
      {jumpTo(0.6, sprite.position(), 35, 1), call([this, &sprite] { titleMoveCallback(sprite); })}));
}

void MenuSence::titleMoveCallback(const Node& piece) {
  // Relies on the tag that addTitleSprite gave the piece, its number from 1. Piece 3 is followed
  // by 3 % 8 + 1 = 4, and piece 8 by 8 % 8 + 1 = 1.
  titleMove(piece.tag() % kTitlePieces + 1);
}

void MenuSence::launchFirework() {
  // Both are percentages of the canvas. With 40 as the least height, the bursts are centred well
  // away from the start, sound and exit buttons at 15 and 7.
  const int x = range_random(5, 95);
  const int y = range_random(40, 90);
  runAnimOnce(*this, "firework", 6, percent(x, y), 0.8, 0.2);
}

void MenuSence::touchMenu(Vec2 point) {
  if (soundButton->contains(point)) {
    toggleSound();
  } else if (exitButton->contains(point)) {
    keyback();
  } else if (showConsentButton1->contains(point) || showConsentButton2->contains(point)) {
    playButtonSound();
    showFirstStartYszcAndYhxy();
  } else if (feedbackButton->contains(point)) {
    goTo(CommentSence::createScene(), Transition::Fade);
  } else if (startButton->contains(point)) {
    goTo(routes::catalogue(), Transition::Fade);
  }
}

void MenuSence::toggleSound() {
  // Played before the flag flips, so still under the setting that the tap is about to change.
  playButtonSound();
  GameUtil::isSoundOpen = !GameUtil::isSoundOpen;
  audio().stopMusic();
  // The music starts afresh after the flip, and the picture is chosen after it too, since
  // soundButtonImage reads the flag.
  startMusic(kMusic);
  soundButton->setImage(soundButtonImage());
}

// Gives back a hidden dialog with a backdrop and a panel; the caller adds its texts and buttons
// afterwards, so that they lie over both. The panel is the same width for each dialog, and only
// its height differs.
Node& MenuSence::addDialog(float panelHeightScale) {
  Node& dialog = addChild(std::make_unique<Node>(), kDialogDepth);
  dialog.setVisible(false);
  addSprite(dialog, "yszc_blackbg.png", percent(50, 50));
  addSprite(dialog, "yszc_bg.png", percent(50, 40), {.scale = {0.75, panelHeightScale}});
  return dialog;
}

void MenuSence::addFirstDialog() {
  Node& dialog = addDialog(0.4);
  addDialogText(dialog, "yszc_yyxy_title", kDialogTitle, percent(50, 55));
  addDialogText(dialog, "yszc_yyxy_content", kDialogText, percent(51, 33), {690, 500});
  // The line at a height of 31 percent is pieced together from four labels, at 25, 44, 56 and 68
  // percent across, so that the two links among them can be touched separately.
  addDialogText(dialog, "yszc_yyxy_dianjichakan", kDialogText, percent(25, 31));
  addDialogText(dialog, "yszc_yyxy_ji", kDialogText, percent(56, 31));
  firstDialog = {
      .root = &dialog,
      .privacyLink = &addDialogText(dialog, "yszc_title", kDialogLink, percent(44, 31)),
      .agreementLink = &addDialogText(dialog, "yhxy_title", kDialogLink, percent(68, 31)),
      .cancel = &addDialogButton(dialog, "yszc_btn_cancel.png", percent(32, 22)),
      .ok = &addDialogButton(dialog, "yszc_btn_ok.png", percent(68, 22)),
  };
}

void MenuSence::addSecondDialog() {
  Node& dialog = addDialog(0.25);
  addDialogText(dialog, "second_yszc_yhxy_title", kDialogTitle, percent(50, 48));
  addDialogText(dialog, "second_yszc_yyxy_content", kDialogText, percent(51, 36), {690, 200});
  secondDialog = {
      .root = &dialog,
      .exit = &addDialogButton(dialog, "yszc_btn_second_exit.png", percent(32, 31)),
      .ok = &addDialogButton(dialog, "yszc_btn_second_ok.png", percent(68, 31)),
  };
}

// Counts every build of the menu; only the very first asks for consent by itself.
void MenuSence::accordAppUseTimeShowYszc() {
  const int count = settings().get(kMenuCountKey);
  // At the largest int the count stays as it is, because adding 1 would overflow. `count` keeps
  // the value from before the increase, so the test below sees 0 on the build that stores 1.
  if (count < std::numeric_limits<int>::max()) settings().set(kMenuCountKey, count + 1);
  if (count == 0) showFirstStartYszcAndYhxy();
}

// The links open their page and leave the dialog up, so the choice is still to be made afterwards.
// Cancelling is not passed on yet: callAndroid hears of a refusal only from the second dialog.
void MenuSence::touchFirstDialog(Vec2 point) {
  if (firstDialog.ok->contains(point)) {
    playButtonSound();
    hideFirstStartYszcAndYhxy();
    callAndroid(true);
  } else if (firstDialog.cancel->contains(point)) {
    playButtonSound();
    hideFirstStartYszcAndYhxy();
    showSecondStartYszcAndYhxy();
  } else if (firstDialog.privacyLink->contains(point)) {
    openConsentPage(kPrivacyPage);
  } else if (firstDialog.agreementLink->contains(point)) {
    openConsentPage(kAgreementPage);
  }
}

void MenuSence::touchSecondDialog(Vec2 point) {
  const bool agreed = secondDialog.ok->contains(point);
  // A touch beside both buttons leaves the dialog open. Past this line the touch hit one of them,
  // so not agreeing means that exit was chosen.
  if (!agreed && !secondDialog.exit->contains(point)) return;
  playButtonSound();
  hideSecondStartYszcAndYhxy();
  callAndroid(agreed);
  if (agreed) return;
  settings().set(kMenuCountKey, 0);  // so that the next start asks again
  doDelayExit();
}

void MenuSence::callAndroid(bool agreed) {
  // The host may have no activity; the answer is then passed to nobody, and the caller carries on
  // as usual.
  if (Activity* activity = engine().host.rtnActivity()) activity->isUserAgreeYszc(agreed);
}

// The delay lets the button sound be heard. Input stops, or a quick tap on start would undo the refusal.
void MenuSence::doDelayExit() {
  director().input().setScene(nullptr);
  // Needs no further touch: the sequence waits 0.2 seconds and then ends the program by itself.
  secondDialog.exit->runAction(sequence({delay(0.2), call([this] { doDelayExitCallback(); })}));
}

void MenuSence::doDelayExitCallback() {
  director().end();
}

}  // namespace sprout
