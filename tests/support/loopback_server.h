// A web server on 127.0.0.1 that does nothing until the test tells it to: it takes one request at a time,
// and answers it, hangs up, sends what it is given, or leaves it waiting.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace sprout {

class Driver;

class LoopbackServer {
 public:
  enum class Connections { Taken, Refused };

  // A refusing server keeps its port, unlistened, so that no other program can take it meanwhile.
  explicit LoopbackServer(Connections connections = Connections::Taken);
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer();

  // One whole request, or as much as came within the wait; empty if nobody connected.
  std::string receive(std::chrono::milliseconds wait = std::chrono::seconds(10));
  // Answers the request received last with an empty body, and hangs up.
  void answer(int status);
  // Sends these bytes as they stand, and keeps the connection open.
  void send(std::string_view bytes);
  // Hangs up without an answer, or after what was sent.
  void hangUp();

  const std::string& url() const { return url_; }

 private:
  int socket_;
  int connection_ = -1;
  std::string url_;
};

// An answer reaches the app on the wall clock, whatever the time of its frames: they go on at about the real
// pace until the condition holds, or for at most `most`.
void advanceInRealTime(Driver& app, std::chrono::milliseconds most, const std::function<bool()>& isDone = {});

}  // namespace sprout
