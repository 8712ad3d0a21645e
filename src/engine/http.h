// Posts forms without ever holding up the game.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <thread>

namespace sprout {

class HttpClient {
 public:
  struct Response {
    int status = 0;       // of a whole answer; 0 when none came, or it was cut short
    std::string failure;  // why no whole answer came, when none did
  };

  struct Request {
    std::string url;
    std::string body;  // application/x-www-form-urlencoded
    // Called from `deliverResponses`.
    std::function<void(const Response&)> onResponse{};
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
  };

  // The response is delivered only while one copy of this lives, so that whoever asked may go away first.
  using Waiting = std::shared_ptr<const void>;

  // Each request has a thread of its own, which gives up at once when the client is destroyed.
  [[nodiscard]] Waiting post(Request request);
  void deliverResponses();

 private:
  using Callback = std::function<void(const Response&)>;

  struct Pending {
    std::weak_ptr<const Callback> onResponse;
    std::future<Response> response;
    std::jthread worker;
  };

  std::list<Pending> pending_;
};

}  // namespace sprout
