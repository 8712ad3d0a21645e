/*
 * Serves one connection at a time on the test's own thread, with blocking sockets. `receive`
 * accepts a connection and collects its request, and `answer`, `send` and `hangUp` then act on
 * that same connection. connection_ is -1 while there is none.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "support/driver.h"

namespace sprout {
namespace {

// A connection closed by the other side also counts as readable; the read then gives 0 and ends
// the loop in `receive`.
bool isReadable(int file, std::chrono::milliseconds wait) {
  pollfd waiting{file, POLLIN, 0};
  return poll(&waiting, 1, static_cast<int>(wait.count())) == 1;
}

// Whether the head has come, and as much body as it announced.
bool isWhole(const std::string& request) {
  const size_t blank = request.find("\r\n\r\n");
  if (blank == std::string::npos) return false;
  const size_t length = request.find("Content-Length:");
  // A header that is missing, or found only in the body, means no body. With the blank line at 60
  // and a length of 5, the request is whole at 60 + 4 + 5 = 69 bytes.
  const size_t body = length < blank ? std::stoul(request.substr(length + 15)) : 0;
  return request.size() == blank + 4 + body;
}

}  // namespace

LoopbackServer::LoopbackServer(Connections connections) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
  socklen_t length = sizeof address;
  // Port 0 lets the system choose, and getsockname then fills in the choice. Once listening, the
  // system completes a connection by itself, so the app can connect before `receive` is called.
  if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      (connections == Connections::Taken && listen(socket_, 1) != 0) ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot open a port on the loopback address");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  setenv("no_proxy", "127.0.0.1", true);
}

LoopbackServer::~LoopbackServer() {
  hangUp();
  close(socket_);
}

std::string LoopbackServer::receive(std::chrono::milliseconds wait) {
  // The wait starts anew for the connection and for each byte.
  hangUp();
  if (!isReadable(socket_, wait)) return {};
  connection_ = accept(socket_, nullptr, nullptr);
  std::string request;
  for (char byte = 0;
       !isWhole(request) && isReadable(connection_, wait) && read(connection_, &byte, 1) == 1;) {
    request += byte;
  }
  return request;
}

void LoopbackServer::answer(int status) {
  send("HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  hangUp();
}

void LoopbackServer::send(std::string_view bytes) {
  if (write(connection_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot answer on the loopback address");
  }
}

void advanceInRealTime(Driver& app, std::chrono::milliseconds most, const std::function<bool()>& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + most;
  // An empty `isDone` counts as not done, so the frames go on until the deadline.
  while (!(isDone && isDone()) && std::chrono::steady_clock::now() < deadline) {
    app.advance();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void LoopbackServer::hangUp() {
  if (connection_ >= 0) close(connection_);
  connection_ = -1;
}

}  // namespace sprout
