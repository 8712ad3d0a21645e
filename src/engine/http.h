// Posts forms without ever holding up the game.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <list>
#include <string>
#include <thread>

namespace sprout {

class HttpClient {
 public:
  struct Request {
    std::string url;
    std::string body;  // application/x-www-form-urlencoded
    // Called from `deliverResponses` with the HTTP status, or with 0 when no answer came.
    std::function<void(int status)> onResponse{};
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
  };

  // Each request has a thread of its own, which gives up at once when the client is destroyed.
  void post(Request request);
  void deliverResponses();

 private:
  struct Pending {
    std::function<void(int)> onResponse;
    std::future<int> status;
    std::jthread worker;
  };

  std::list<Pending> pending_;
};

}  // namespace sprout
