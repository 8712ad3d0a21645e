#include "engine/problems.h"

#include <iostream>
#include <mutex>
#include <set>

namespace sprout {
namespace {

std::mutex mutex;
std::set<std::string> reported;
std::function<void(const std::string&)> currentSink;

}  // namespace

void reportProblem(const std::string& text) {
  const std::scoped_lock lock(mutex);
  if (!reported.insert(text).second) return;
  if (currentSink) {
    currentSink(text);
  } else {
    std::cerr << "sprout: " + text + '\n';
  }
}

void setProblemSink(std::function<void(const std::string&)> sink) {
  const std::scoped_lock lock(mutex);
  currentSink = std::move(sink);
  reported.clear();
}

}  // namespace sprout
