#include "shell/comment_sence.h"

#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {
namespace {

constexpr auto kFeedbackPath = "/app/addComment.php";
constexpr auto kBodyBeforeText = "packge=com.osmu.qarvinto&comment=";
constexpr size_t kMostCharacters = 500;
constexpr Color kPlaceholderGrey{166, 166, 166};

// The count and the note share the narrow strip between the box and the buttons, one at each end.
constexpr float kNoteSize = 16;
constexpr Vec2 kNoteAt = percent(7, 42.3);
constexpr Vec2 kCountAt = percent(93, 42.3);
constexpr Color kNoteBlue{22, 64, 90};
constexpr Color kWarningRed{200, 30, 30};

bool isSuccess(int status) {
  return status >= 200 && status < 300;
}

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
  cancelButton = &addCommand(*this, "comment_btn_cancel.png", percent(70, 37), 0.75, Command::Cancel);
  addNotes();
  initDialog();
}

// Leaving forgets the post: it may still arrive, but nothing here waits for its answer.
void CommentSence::keyback() {
  sending.reset();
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
  editBox->setOnTextChanged([this] { onTextChanged(); });
}

void CommentSence::addNotes() {
  const TextStyle style{.font = "Marker Felt", .size = kNoteSize, .color = kNoteBlue};
  note = &addLabel(*this, "", style, kNoteAt, {.anchor = {0, 0.5}});
  count = &addLabel(*this, "", style, kCountAt, {.anchor = {1, 0.5}});
  onTextChanged();  // which disables the commit button too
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
}

// The count turns red when the box is full, so that a text is never cut without a sign.
void CommentSence::onTextChanged() {
  commitButton->setEnabled(editBox->length() > 0);
  count->setText(std::to_string(editBox->length()) + "/" + std::to_string(kMostCharacters));
  count->setColor(editBox->length() < kMostCharacters ? kNoteBlue : kWarningRed);
}

void CommentSence::commitRequest() {
  const auto server = engine().host.feedbackServer();  // which says why, when there is none
  if (!server) return showNotSent("comment_no_server");
  showSending(true);
  sending =
      engine().http.post({.url = *server + kFeedbackPath,
                          .body = kBodyBeforeText + urlEncode(editBox->text()),
                          .onResponse = [this](const auto& response) { onHttpRequestCompleted(response); },
                          .timeout = longestWait});
}

void CommentSence::onHttpRequestCompleted(const HttpClient::Response& response) {
  sending.reset();
  if (!isSuccess(response.status)) {
    reportProblem(
        "the feedback was not sent: " +
        (response.status ? "the server answered " + std::to_string(response.status) : response.failure));
    return showNotSent("comment_not_sent");
  }
  showSending(false);
  for (Widget* widget : std::initializer_list<Widget*>{editBox, commitButton, cancelButton}) {
    widget->setEnabled(false);
  }
  count->setVisible(false);  // it would peek out beside the dialog
  dialog->setVisible(true);
}

// While a post is on its way the text cannot change, and cannot be sent twice.
void CommentSence::showSending(bool isSending) {
  editBox->setEnabled(!isSending);
  commitButton->setEnabled(!isSending && editBox->length() > 0);
  note->setText(isSending ? texts().get("comment_sending") : "");
  note->setColor(kNoteBlue);
}

// The form is as it was before the commit, with the text still in the box.
void CommentSence::showNotSent(const char* noteKey) {
  showSending(false);
  note->setText(texts().get(noteKey));
  note->setColor(kWarningRed);
}

}  // namespace sprout
