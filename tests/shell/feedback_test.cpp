/*
 * Types into the feedback form and follows the text to a server on the loopback address, which
 * each test makes answer, fail or stay silent. A commit locks the form until the outcome is known:
 * a status that counts as success brings the thanks, anything else keeps the text and reports one
 * problem. Requests travel in real time while the app moves by steps, so waits for an answer go
 * through advanceInRealTime or a loop of steps. The last tests use the HTTP client directly,
 * without the form.
 */
#include <map>
#include <ranges>

#include "shell/comment_sence.h"
#include "shell/menu_sence.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace sprout {
namespace {

using namespace std::chrono_literals;
using testing::Pair;

class Feedback : public AppTest {
 protected:
  // Long enough for an answer from the loopback address, short enough to keep the tests quick.
  static constexpr auto kShortWait = 300ms;

  // The server is a member, so it already has its address when the form is opened.
  void SetUp() override { openForm(server.url()); }

  // Starts the app afresh each time, so a test may call it in a loop. The wait can be set only
  // once the form is on the screen. An empty optional stands for an app without a feedback server.
  void openForm(const std::optional<std::string>& feedbackServer) {
    app.host.feedbackAddress = feedbackServer;
    app.store("appUseTime_new", 1);
    app.launch();
    app.tap("comment_showbtn.png");
    app.settle();
    app.screen<CommentSence>().setLongestWait(kShortWait);
  }

  // The tap gives the box the focus that typing needs.
  void commit(const std::string& text) {
    app.tap("comment_editbox_bg.png");
    app.type(text);
    app.tap("comment_btn_commit.png");
  }
  bool isThanking() { return app.shows("comment_dialog_bg.png"); }
  bool isSending() { return app.showsText(texts().get("comment_sending")); }
  EditBox& editBox() { return *app.all<EditBox>().at(0); }
  // The picture is a child of the button, and the button holds the enabled state.
  Button& commitButton() { return dynamic_cast<Button&>(*app.sprite("comment_btn_commit.png").parent()); }

  void waitForTheAnswer() {
    // The limit of 5 seconds is far above kShortWait, so a request that times out is also seen to
    // end.
    advanceInRealTime(app, 5s, [&] { return !isSending(); });
  }

  // The note and the count fit the strip between the box and the buttons, side by side.
  void expectBesideTheBox(const std::string& noteKey, const std::string& counted) {
    SCOPED_TRACE(noteKey);
    // Both labels are looked up by their exact text, so this also checks which note and which
    // count are showing.
    const Rect note = app.boxOf(app.label(texts().get(noteKey)));
    const Rect count = app.boxOf(app.label(counted));
    for (const char* image : {"comment_editbox_bg.png", "comment_btn_commit.png", "comment_btn_cancel.png"}) {
      EXPECT_FALSE(note.intersects(app.boxOf(app.sprite(image)))) << image;
      EXPECT_FALSE(count.intersects(app.boxOf(app.sprite(image)))) << image;
    }
    EXPECT_FALSE(note.intersects(count));
    EXPECT_GE(note.x, 0);
    EXPECT_LE(count.maxX(), kCanvas.width);
  }

  LoopbackServer server;
};

// The fields of a form body, decoded as a web server decodes them.
std::map<std::string, std::string> formFields(std::string_view body) {
  const auto decode = [](std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
      // Two more characters must follow the percent sign; one nearer the end is kept as it stands.
      // "%0A" becomes one line feed, and i skips its two digits.
      if (text[i] == '%' && i + 2 < text.size()) {
        decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        // Only a bare plus means a space. A typed plus arrives as "%2B" and is decoded above.
        decoded += text[i] == '+' ? ' ' : text[i];
      }
    }
    return decoded;
  };
  std::map<std::string, std::string> fields;
  // The body is split before it is decoded, so an escaped "&" or "=" inside a value divides
  // nothing: "comment=a%26b" gives "a&b".
  for (const auto part : std::views::split(body, '&')) {
    const std::string_view field(part.begin(), part.end());
    const size_t equals = field.find('=');
    // A field without "=" becomes a name with an empty value, and a repeated name keeps its last
    // value.
    fields[decode(field.substr(0, equals))] = equals == field.npos ? "" : decode(field.substr(equals + 1));
  }
  return fields;
}

TEST_F(Feedback, ArrivesExactlyAsTyped) {
  // Holds the characters that have a meaning in a form body, and a line break and a character of
  // several bytes.
  const std::string typed = "a&b=c +1%\n好";
  commit(typed);
  const std::string request = server.receive();
  EXPECT_THAT(request, testing::StartsWith("POST /app/addComment.php "));
  EXPECT_THAT(request, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
  const size_t blank = request.find("\r\n\r\n");
  // Without the blank line the start below would be npos + 4, which wraps round to 3.
  ASSERT_NE(blank, std::string::npos);
  // The map is sorted by name, so the order here is fixed, and there may be no third field.
  EXPECT_THAT(formFields(std::string_view(request).substr(blank + 4)),
              ElementsAre(Pair("comment", typed), Pair("packge", "com.osmu.qarvinto")));
}

TEST_F(Feedback, TakesFiveHundredCharactersAndNoEmptyText) {
  EXPECT_EQ(app.music(), "");
  EXPECT_TRUE(app.showsText("0/500"));
  app.tap("comment_editbox_bg.png");
  app.type("x");
  EXPECT_TRUE(app.showsText("1/500"));
  // Leaves the box empty after it had text, so that the commit meets an empty text and not just an
  // untouched box.
  director().input().focus()->onEditKey(Key::Backspace);
  app.tap("comment_btn_commit.png");
  EXPECT_FALSE(isThanking());
  EXPECT_FALSE(isSending());
  EXPECT_EQ(server.receive(100ms), "");
  app.tap("comment_editbox_bg.png");
  // The limit counts characters and not bytes: 500 of these take 1500 bytes in UTF-8.
  for (int i = 0; i < 499; ++i) app.type("好");
  const Color counted = app.label("499/500").color();
  // Only one of the two still fits, so the second is dropped.
  app.type("好好");
  EXPECT_THAT(editBox().text(), SizeIs(500 * std::string("好").size()));
  EXPECT_NE(app.label("500/500").color(), counted) << "a full box looks like any other";
}

TEST_F(Feedback, EveryWayOutLeadsToTheMenuAndOnlyTheCommitSends) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    bool sends = false;
  };
  const Way ways[] = {
      {"cancel", [&] { app.tap("comment_btn_cancel.png"); }},
      {"back button", [&] { app.tap("btn_fallback4.png"); }},
      {"back key", [&] { app.back(); }},
      {"back key after the commit",
       [&] {
         // The request is already on its way when the key leaves the form, so it must still
         // arrive.
         app.tap("comment_btn_commit.png");
         app.back();
       },
       true},
  };
  for (const auto& [name, leave, sends] : ways) {
    SCOPED_TRACE(name);
    openForm(server.url());
    app.tap("comment_editbox_bg.png");
    app.type("写好了");
    app.takeSounds();
    leave();
    EXPECT_THAT(app.takeSounds(), Contains("ef_btn.mp3"));
    EXPECT_TRUE(app.isOn<MenuSence>());
    EXPECT_EQ(app.transition(), Transition::Fade);
    // Waits 200 ms for each way, which is how the ways that send nothing are told from the one
    // that does.
    EXPECT_EQ(server.receive(200ms).empty(), !sends);
  }
}

TEST_F(Feedback, AfterTheThanksOnlyTheDialogAnswers) {
  commit("好");
  ASSERT_THAT(server.receive(), Not(IsEmpty()));
  server.answer(200);
  waitForTheAnswer();
  ASSERT_TRUE(isThanking());
  // These touches and the typing go to what lies under the dialog. The form must stay open with
  // its text unchanged.
  app.tap("btn_fallback4.png");
  app.tap(percent(78, 37));  // on the cancel button, beside the dialog's
  app.type("more");
  ASSERT_TRUE(app.isOn<CommentSence>());
  EXPECT_TRUE(app.showsText("好"));
  app.tap("comment_btn_back.png");
  EXPECT_TRUE(app.isOn<MenuSence>());
  EXPECT_EQ(app.music(), "bgmusic_menu.mp3");
}

TEST_F(Feedback, ThanksOnlyWhenTheServerTookTheTextAndOtherwiseKeepsItToBeSentAgain) {
  // Sends leaves the connection open after its bytes, so that the client has to time out;
  // SendsAndHangsUp closes it, so that the client sees an answer cut short.
  enum class Server { Answers, Sends, SendsAndHangsUp, HangsUp, NeverAnswers, Refuses };
  struct Case {
    const char* name;
    Server server;
    int status = 0;
    const char* sent = "";  // as it stands, for a server that sends
    const char* said = "";  // in the one line that says why it was not sent; none when it was
  };
  // Only 200 and 204 say nothing and so count as taken. A redirection is not followed but reported
  // like the errors.
  const Case cases[] = {
      {"200", Server::Answers, 200},
      {"204", Server::Answers, 204},
      {"500", Server::Answers, 500, "", "the server answered 500"},
      {"404", Server::Answers, 404, "", "the server answered 404"},
      {"a redirection", Server::Answers, 302, "", "the server answered 302"},
      {"a status line and then nothing", Server::Sends, 0, "HTTP/1.1 200 OK\r\n",
       "the answer 200 was not finished: Operation timed out after"},
      {"a body cut short", Server::SendsAndHangsUp, 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc",
       "the answer 200 was not finished: transfer closed with 7 bytes remaining"},
      {"a length that is no number", Server::SendsAndHangsUp, 0,
       "HTTP/1.1 200 OK\r\nContent-Length: lots\r\n\r\n",
       "the answer 200 was not finished: Invalid Content-Length"},
      {"a server that hangs up", Server::HangsUp, 0, "", "Empty reply"},
      {"a server that never answers", Server::NeverAnswers, 0, "", "timed out after"},
      {"a refused port", Server::Refuses, 0, "", "connect to 127.0.0.1"},
  };
  const std::string typed = "谢谢！\nthanks";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Used only by the last case, whose form gets this address instead of the one that listens.
    LoopbackServer refusing(LoopbackServer::Connections::Refused);
    openForm(c.server == Server::Refuses ? refusing.url() : server.url());
    commit(typed);
    // Checked before the server does anything, so the form is surely still waiting: neither the
    // text nor the button may be used meanwhile.
    EXPECT_TRUE(isSending());
    EXPECT_FALSE(commitButton().isEnabled());
    EXPECT_FALSE(editBox().isEnabled());
    EXPECT_FALSE(isThanking());

    // The request is read before the answer goes out. A refused connection brings none to wait
    // for.
    if (c.server != Server::Refuses) {
      ASSERT_THAT(server.receive(), Not(IsEmpty()));
    }
    // The cases combine these steps. The body cut short announces 10 bytes, sends "abc" and hangs
    // up, so 7 are missing, as the expected message says.
    if (c.server == Server::Answers) server.answer(c.status);
    if (c.server == Server::Sends || c.server == Server::SendsAndHangsUp) server.send(c.sent);
    if (c.server == Server::SendsAndHangsUp || c.server == Server::HangsUp) server.hangUp();
    waitForTheAnswer();

    EXPECT_FALSE(isSending());
    const bool isTaken = std::string_view(c.said).empty();
    EXPECT_EQ(isThanking(), isTaken);
    EXPECT_EQ(editBox().text(), typed);
    // After a failure the box and the button work again, with the text still there to be sent once
    // more.
    EXPECT_EQ(editBox().isEnabled(), !isTaken);
    EXPECT_EQ(commitButton().isEnabled(), !isTaken);
    EXPECT_EQ(app.showsText(texts().get("comment_not_sent")), !isTaken);
    if (isTaken) {
      EXPECT_THAT(app.takeProblems(), IsEmpty());
    } else {
      // Exactly one problem is reported, and it names the cause.
      EXPECT_THAT(
          app.takeProblems(),
          ElementsAre(testing::AllOf(testing::StartsWith("the feedback was not sent: "), HasSubstr(c.said))));
    }
  }
}

TEST_F(Feedback, SaysBesideTheBoxThatTheTextWasNotSentAndSendsItAgain) {
  const std::string typed = std::string(300, 'w');
  commit(typed);
  ASSERT_THAT(server.receive(), Not(IsEmpty()));
  server.answer(500);
  waitForTheAnswer();
  // Takes away the report of the failure, which this test expects but does not examine.
  app.takeProblems();

  expectBesideTheBox("comment_not_sent", "300/500");

  app.tap("comment_btn_commit.png");
  EXPECT_TRUE(isSending());
  expectBesideTheBox("comment_sending", "300/500");
  // The note about the failure has to go as soon as the text is sent again.
  EXPECT_FALSE(app.showsText(texts().get("comment_not_sent")));
  const std::string again = server.receive();
  EXPECT_THAT(formFields(again.substr(again.find("\r\n\r\n") + 4)), Contains(Pair("comment", typed)));
  // A 201 counts as success too.
  server.answer(201);
  waitForTheAnswer();
  EXPECT_TRUE(isThanking());
}

TEST_F(Feedback, WithoutAServerTheTextStaysAndTheFormSaysSo) {
  openForm(std::nullopt);
  commit("好");
  app.advance(1);
  EXPECT_FALSE(isThanking());
  expectBesideTheBox("comment_no_server", "1/500");
  EXPECT_EQ(editBox().text(), "好");
  // With no server there is nothing to wait for, so the form is not left locked.
  EXPECT_TRUE(commitButton().isEnabled());
}

TEST_F(Feedback, LeavingWhileTheTextIsOnItsWayHoldsUpNeitherPlayNorQuitting) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"cancel", [&] { app.tap("comment_btn_cancel.png"); }},
      {"back button", [&] { app.tap("btn_fallback4.png"); }},
      {"back key", [&] { app.back(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    openForm(server.url());
    // Puts back the form's own wait, so that the short one does not end the request before the
    // answer comes.
    app.screen<CommentSence>().setLongestWait(CommentSence::kLongestWait);
    commit("好");
    ASSERT_THAT(server.receive(), Not(IsEmpty()));
    leave();
    app.advance(0.5);
    // The half second above is within the fade, so the answer finds a form that has been left but
    // is not yet gone. It must change nothing on the menu.
    server.answer(200);  // comes while the form fades out
    app.settle();
    advanceInRealTime(app, 200ms);
    EXPECT_TRUE(app.isOn<MenuSence>());
  }
  openForm(server.url());
  commit("好");
  ASSERT_THAT(server.receive(), Not(IsEmpty()));
  // The request has arrived but gets no answer, so quitting meets a connection still open and has
  // to end within two seconds.
  const auto start = std::chrono::steady_clock::now();
  app.quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(Feedback, TheClientReportsAnAnswerATimeOutAndAServerThatIsDown) {
  // Posts one request and steps the app until its response is there. An `answer` of 0 sends none,
  // which leaves the outcome to the timeout or the refused connection.
  const auto responseOf = [&](const std::string& url, std::chrono::milliseconds timeout, int answer) {
    std::optional<HttpClient::Response> response;
    // The handle has to live until the response comes, as letting go of it drops the request.
    // Declared after `response`, it also goes before the variable that the callback writes to.
    const auto waiting = engine().http.post(
        {url, "a=b", [&](const HttpClient::Response& received) { response = received; }, timeout});
    if (answer) {
      server.receive();
      server.answer(answer);
    }
    while (!response) app.advance();
    return *response;
  };
  EXPECT_EQ(responseOf(server.url(), 20s, 204).status, 204);
  const auto timedOut = responseOf(server.url(), 100ms, 0);
  // Status 0 means that there was no answer, and `failure` then says why.
  EXPECT_EQ(timedOut.status, 0);
  EXPECT_THAT(timedOut.failure, HasSubstr("timed out"));
  LoopbackServer refusing(LoopbackServer::Connections::Refused);
  const auto refused = responseOf(refusing.url(), 20s, 0);
  EXPECT_EQ(refused.status, 0);
  EXPECT_THAT(refused.failure, HasSubstr("connect"));
}

TEST_F(Feedback, TheClientDropsAnAnswerThatNobodyWaitsFor) {
  bool isDelivered = false;
  auto waiting = engine().http.post({server.url(), "a=b", [&](const auto&) { isDelivered = true; }});
  server.receive();
  // Gives up the request after the server has it but before the answer, so the callback must not
  // run although an answer arrives.
  waiting.reset();
  server.answer(200);
  advanceInRealTime(app, 200ms);
  EXPECT_FALSE(isDelivered);
}

}  // namespace
}  // namespace sprout
