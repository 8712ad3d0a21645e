/*
 * Passes each distinct text once to the sink or, without one, to stderr, and points descriptor 2
 * at /dev/null while at least one QuietStderr exists. One mutex guards all of this state.
 */
#include "engine/problems.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <set>

namespace sprout {
namespace {

std::mutex mutex;
std::set<std::string> reported;
std::function<void(const std::string&)> currentSink;
int quietCount = 0;
int realStderr = STDERR_FILENO;  // while it is quiet, a copy of it

}  // namespace

void reportProblem(const std::string& text) {
  const std::scoped_lock lock(mutex);
  if (!reported.insert(text).second) return;
  if (currentSink) {
    // The sink runs with the mutex held, so it must not call back into this file's functions.
    currentSink(text);
  } else {
    const std::string line = "sprout: " + text + '\n';
    [[maybe_unused]] const ssize_t written = write(realStderr, line.data(), line.size());
  }
}

QuietStderr::QuietStderr() {
  const std::scoped_lock lock(mutex);
  if (quietCount++ > 0) return;
  // This copy lets reportProblem still reach the real stderr, and the last destructor restores
  // descriptor 2 from it.
  realStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietStderr::~QuietStderr() {
  const std::scoped_lock lock(mutex);
  if (--quietCount > 0) return;
  dup2(realStderr, STDERR_FILENO);
  close(realStderr);
  realStderr = STDERR_FILENO;
}

void setProblemSink(std::function<void(const std::string&)> sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
  reported.clear();
}

}  // namespace sprout
