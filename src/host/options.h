// The command line.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/games.h"
#include "engine/files.h"

namespace sprout {

// What `--open gameN[:L]` asks for.
struct Opening {
  const Game* game;
  std::optional<int> level;

  // Throws std::runtime_error for a game or a level that does not exist.
  static Opening parse(const std::string& text);
};

struct Options {
  std::optional<Path> dataDir;
  std::optional<Path> assets;
  std::optional<Opening> opening;
  std::optional<std::string> feedbackServer;
  std::optional<std::string> consentServer;
  bool wantsHelp = false;

  // Throws std::runtime_error with one line for the user.
  static Options parse(std::span<const std::string> arguments);
  static const char* help();
};

}  // namespace sprout
