#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <ranges>

#include "shell/comment_sence.h"
#include "shell/menu_sence.h"
#include "support/app_test.h"

namespace sprout {
namespace {

using namespace std::chrono_literals;
using testing::Pair;

// A web server on the loopback address that does nothing until it is told to.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), length), 0);
    listen(socket_, 1);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    setenv("no_proxy", "127.0.0.1", true);
  }
  ~LoopbackServer() {
    close(connection_);
    close(socket_);
  }

  // One whole request, or as much as came in time.
  std::string receive(std::chrono::milliseconds firstWait = 10s) {
    std::string request;
    if (isReadable(socket_, firstWait)) connection_ = accept(socket_, nullptr, nullptr);
    for (char byte = 0; !isWhole(request) && isReadable(connection_) && read(connection_, &byte, 1) == 1;) {
      request += byte;
    }
    return request;
  }

  void answer(std::string_view response) {
    EXPECT_GT(write(connection_, response.data(), response.size()), 0);
  }

  std::string url;

 private:
  static bool isReadable(int file, std::chrono::milliseconds wait = 10s) {
    pollfd waiting{file, POLLIN, 0};
    return poll(&waiting, 1, static_cast<int>(wait.count())) == 1;
  }
  static bool isWhole(const std::string& request) {
    const size_t blank = request.find("\r\n\r\n");
    if (blank == std::string::npos) return false;
    return request.size() == blank + 4 + std::stoul(request.substr(request.find("Content-Length:") + 15));
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  int connection_ = -1;
};

class Feedback : public AppTest {
 protected:
  void SetUp() override { openForm(server.url); }

  void openForm(const std::string& feedbackServer) {
    app.host.feedbackAddress = feedbackServer;
    app.store("appUseTime_new", 1);
    app.launch();
    app.tap("comment_showbtn.png");
    app.settle();
  }

  void commit(const std::string& text) {
    app.tap("comment_editbox_bg.png");
    app.type(text);
    app.tap("comment_btn_commit.png");
  }
  bool isThanking() { return app.shows("comment_dialog_bg.png"); }

  LoopbackServer server;
};

// The fields of a form body, decoded as a web server decodes them.
std::map<std::string, std::string> formFields(std::string_view body) {
  const auto decode = [](std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 2 < text.size()) {
        decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
      } else {
        decoded += text[i] == '+' ? ' ' : text[i];
      }
    }
    return decoded;
  };
  std::map<std::string, std::string> fields;
  for (const auto part : std::views::split(body, '&')) {
    const std::string_view field(part.begin(), part.end());
    const size_t equals = field.find('=');
    fields[decode(field.substr(0, equals))] = equals == field.npos ? "" : decode(field.substr(equals + 1));
  }
  return fields;
}

TEST_F(Feedback, ArrivesExactlyAsTyped) {
  const std::string typed = "a&b=c +1%\n好";
  commit(typed);
  const std::string request = server.receive();
  EXPECT_THAT(request, testing::StartsWith("POST /app/addComment.php "));
  EXPECT_THAT(request, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
  const size_t blank = request.find("\r\n\r\n");
  ASSERT_NE(blank, std::string::npos);
  EXPECT_THAT(formFields(std::string_view(request).substr(blank + 4)),
              ElementsAre(Pair("comment", typed), Pair("packge", "com.osmu.qarvinto")));
}

TEST_F(Feedback, TakesFiveHundredCharactersAndNoEmptyText) {
  EXPECT_EQ(app.music(), "");
  app.tap("comment_editbox_bg.png");
  app.type("x");
  director().input().focus()->onEditKey(Key::Backspace);
  app.tap("comment_btn_commit.png");
  EXPECT_FALSE(isThanking());
  app.tap("comment_editbox_bg.png");
  for (int i = 0; i < 501; ++i) app.type("好");
  EXPECT_THAT(app.all<EditBox>().at(0)->text(), SizeIs(500 * std::string("好").size()));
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
         app.tap("comment_btn_commit.png");
         app.back();
       },
       true},
  };
  for (const auto& [name, leave, sends] : ways) {
    SCOPED_TRACE(name);
    openForm(server.url);
    app.tap("comment_editbox_bg.png");
    app.type("写好了");
    app.takeSounds();
    leave();
    EXPECT_THAT(app.takeSounds(), Contains("ef_btn.mp3"));
    EXPECT_TRUE(app.isOn<MenuSence>());
    EXPECT_EQ(app.transition(), Transition::Fade);
    EXPECT_EQ(server.receive(200ms).empty(), !sends);
  }
}

TEST_F(Feedback, AfterTheCommitOnlyTheDialogAnswers) {
  commit("好");
  app.tap("btn_fallback4.png");
  app.tap(percent(78, 37));  // on the cancel button, beside the dialog's
  app.type("more");
  ASSERT_TRUE(app.isOn<CommentSence>());
  EXPECT_TRUE(app.showsText("好"));
  app.tap("comment_btn_back.png");
  EXPECT_TRUE(app.isOn<MenuSence>());
  EXPECT_EQ(app.music(), "bgmusic_menu.mp3");
}

TEST_F(Feedback, AServerThatIsDownOrNeverAnswersHoldsUpNeitherPlayNorLeavingNorQuitting) {
  const std::string down = LoopbackServer().url;
  for (const bool isDown : {true, false}) {
    SCOPED_TRACE(isDown ? "down" : "never answers");
    openForm(isDown ? down : server.url);
    const auto start = std::chrono::steady_clock::now();
    commit("好");
    EXPECT_TRUE(isThanking());
    if (!isDown) {
      ASSERT_THAT(server.receive(), Not(IsEmpty()));
    }
    app.advance(3);
    app.tap("comment_btn_back.png");
    app.settle();
    EXPECT_TRUE(app.isOn<MenuSence>());
    app.quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "the request's time-out is 20 s";
  }
}

TEST_F(Feedback, TheClientReportsAnAnswerATimeOutAndAServerThatIsDown) {
  const auto statusOf = [&](const std::string& url, std::chrono::milliseconds timeout,
                            const std::string& answer) {
    std::optional<int> status;
    engine().http.post({url, "a=b", [&](int received) { status = received; }, timeout});
    if (!answer.empty()) {
      server.receive();
      server.answer(answer);
    }
    while (!status) app.advance();
    return *status;
  };
  EXPECT_EQ(statusOf(server.url, 20s, "HTTP/1.1 204 No Content\r\n\r\n"), 204);
  EXPECT_EQ(statusOf(server.url, 100ms, ""), 0);
  const std::string down = LoopbackServer().url;
  EXPECT_EQ(statusOf(down, 20s, ""), 0);
}

}  // namespace
}  // namespace sprout
