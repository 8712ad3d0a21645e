#include "shell/comment_sence.h"

#include "engine/strings.h"

namespace sprout {
namespace {

constexpr auto kFeedbackPath = "/app/addComment.php";
constexpr auto kBodyBeforeText = "packge=com.osmu.qarvinto&comment=";
constexpr size_t kMostCharacters = 500;
constexpr Color kPlaceholderGrey{166, 166, 166};

}  // namespace

ScenePtr CommentSence::createScene() {
  return makeScene<CommentSence>();
}

void CommentSence::init() {
  audio().stopMusic();
  addBackground(*this, "comment_bg.png");
  backButton = &addSprite(*this, "btn_fallback4.png", percent(10, 7));
  addSprite(*this, "comment_title.png", percent(50, 73), {.scale = 0.5});
  addEditBox();
  commitButton = &addCommand(*this, "comment_btn_commit.png", percent(30, 37), 0.75, Command::Commit);
  commitButton->setEnabled(false);
  cancelButton = &addCommand(*this, "comment_btn_cancel.png", percent(70, 37), 0.75, Command::Cancel);
  initDialog();
}

void CommentSence::keyback() {
  goTo(routes::menu(), Transition::Fade);
}

void CommentSence::onTouchBegan(const Touch& touch) {
  if (!dialog->isVisible() && backButton->contains(touch.location)) keyback();
}

void CommentSence::addEditBox() {
  const TextStyle style{.font = "Marker Felt", .size = 30, .color = kBlack};
  editBox = &place(*this, std::make_unique<EditBox>(Size(528, 228), "comment_editbox_bg.png", style),
                   percent(50, 55), {.scale = 0.8});
  editBox->setPlaceholder(texts().get("please_input"), kPlaceholderGrey);
  editBox->setMaxLength(kMostCharacters);
  editBox->setOnTextChanged([this] { commitButton->setEnabled(!editBox->text().empty()); });
}

Button& CommentSence::addCommand(Node& parent, const char* image, Vec2 position, float scale,
                                 Command command) {
  return addButton(parent, image, position, [this, command] { onButtonClicked(command); }, {.scale = scale});
}

void CommentSence::initDialog() {
  dialog = &place(*this, std::make_unique<Layout>(kCanvas), percent(50, 50));
  dialog->setVisible(false);
  addSprite(*dialog, "resultbg.png", percent(50, 50));
  addSprite(*dialog, "comment_dialog_bg.png", percent(50, 50), {.scale = 0.9});
  addCommand(*dialog, "comment_btn_back.png", percent(50, 40), 0.9, Command::DialogBack);
}

void CommentSence::onButtonClicked(Command command) {
  if (command != Command::Commit) return keyback();
  playButtonSound();
  commitRequest();
  for (Widget* widget : std::initializer_list<Widget*>{editBox, commitButton, cancelButton}) {
    widget->setEnabled(false);
  }
  dialog->setVisible(true);
}

// The reply is not read: the dialog only thanks the player.
void CommentSence::commitRequest() {
  if (const auto server = engine().host.feedbackServer()) {
    engine().http.post(
        {.url = *server + kFeedbackPath, .body = kBodyBeforeText + urlEncode(editBox->text())});
  }
}

}  // namespace sprout
