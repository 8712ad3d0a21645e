// How the engine says that something is wrong: one line on stderr, and the app goes on.
#pragma once

#include <functional>
#include <string>

namespace sprout {

// Prints "sprout: " and the text. A text that was reported before is not repeated. Safe on any thread.
void reportProblem(const std::string& text);

// Sends the reports elsewhere (or, given nothing, to stderr again) and forgets the earlier ones.
void setProblemSink(std::function<void(const std::string&)> sink);

}  // namespace sprout
