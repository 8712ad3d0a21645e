// Real processes and real time, for the tests and tools that run the program itself.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sprout {

// Killed, if it still runs, when it goes out of scope.
class Process {
 public:
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  ~Process();

  // The program that was built beside this one.
  static std::string sprout();

  pid_t id() const { return id_; }
  void signal(int number);
  // Its standard output and error: the next line without its line feed, or all that is left.
  std::string readLine();
  std::string output();
  // The exit status, or -1 if a signal ended it.
  int wait();
  // Without waiting.
  bool isRunning();

 private:
  // Takes the exit status, if there is one; waitpid's options.
  void collect(int options);

  pid_t id_ = 0;
  int pipe_ = -1;
  std::optional<int> status_;
};

// For the tests that can be made to run longer.
int numberFromEnvironment(const char* name, int fallback);

// Root reads and writes anywhere while it may override permissions; without that it meets them as anyone
// does. It may again only if it could before.
void overridePermissions(bool may);

// Whether the condition comes true within the real time.
bool eventually(const std::function<bool()>& condition, double mostSeconds = 60);

}  // namespace sprout
