// How the engine says that something is wrong: one line on stderr, and the app goes on.
#pragma once

#include <functional>
#include <string>

namespace sprout {

// Prints "sprout: " and the text. A text that was reported before is not repeated. Safe on any thread.
void reportProblem(const std::string& text);

// Some libraries print on stderr by themselves when a file is damaged, which the engine reports in its own
// words. While one of these exists, on any thread, only the reports reach stderr.
class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  ~QuietStderr();
};

template <class Work>
auto quietly(Work work) {
  const QuietStderr quiet;
  return work();
}

// Sends the reports elsewhere (or, given nothing, to stderr again) and forgets the earlier ones.
void setProblemSink(std::function<void(const std::string&)> sink);

}  // namespace sprout
