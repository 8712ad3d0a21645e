/*
 * Turns the words of the command line into an Options value, or throws with a message that names
 * what is wrong. Options::parse walks the arguments once and takes an option's value from the word
 * after it. Games and server addresses are checked on the way, so a level that comes back lies
 * within its game's count.
 */
#include "host/options.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/strings.h"

namespace sprout {
namespace {

// The part of an address after the scheme and before its path, without a user's name or a port.
std::string_view hostOf(std::string_view url) {
  url.remove_prefix(url.find("://") + 3);
  // The path goes first, so that an @ or a colon inside it does no harm: me@host:80/a@b shrinks to
  // me@host:80, then host:80, then host.
  url = url.substr(0, url.find_first_of("/?#"));
  url.remove_prefix(url.rfind('@') + 1);  // none gives npos + 1, which is 0
  // A host in brackets has colons of its own and is given whole; the caller only asks whether the
  // result is empty.
  return url.substr(0, url.starts_with('[') ? url.npos : url.rfind(':'));
}

std::string serverAddress(const std::string& option, std::string url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::runtime_error(option + " needs an address that starts with http:// or https://");
  }
  if (hostOf(url).empty()) throw std::runtime_error(option + " needs an address with a host: " + url);
  if (url.ends_with('/')) url.pop_back();
  return url;
}

}  // namespace

Opening Opening::parse(const std::string& text) {
  constexpr std::string_view kPrefix = "game";
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  const Game* game =
      name.starts_with(kPrefix) ? findGame(parseInt(name.substr(kPrefix.size())).value_or(0)) : nullptr;
  if (!game) throw std::runtime_error(fmt::format("--open: there is no game \"{}\"", name));
  if (colon == std::string::npos) return {game, std::nullopt};
  // Text that gives no number becomes 0 and fails the range check. With the 30 levels of game21,
  // game21:30 passes and game21:31 throws.
  const int level = parseInt(text.substr(colon + 1)).value_or(0);
  if (level < 1 || level > game->count) {
    throw std::runtime_error(fmt::format("--open: {} goes from 1 to {}", name, game->count));
  }
  return {game, level};
}

Options Options::parse(std::span<const std::string> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Moves i to the next word, so that the loop does not read the value as an option. The
    // reference option stays on the earlier word, for the message.
    const auto value = [&] {
      if (++i == arguments.size() || arguments[i].empty())
        throw std::runtime_error(option + " needs a value");
      return arguments[i];
    };
    // Help only sets a flag, so a bad option after it still throws.
    if (option == "--help") {
      options.wantsHelp = true;
    } else if (option == "--data-dir") {
      options.dataDir = value();
    } else if (option == "--assets") {
      options.assets = value();
    } else if (option == "--open") {
      options.opening = Opening::parse(value());
    } else if (option == "--feedback-server") {
      options.feedbackServer = serverAddress(option, value());
    } else if (option == "--consent-server") {
      options.consentServer = serverAddress(option, value());
    } else {
      throw std::runtime_error(fmt::format("unknown option \"{}\"; --help lists the options", option));
    }
  }
  return options;
}

const char* Options::help() {
  return R"(Sprout (小芽快乐学习乐园): learning games for young children.

Usage: sprout [options]

  --open gameN[:L]       go straight to game N, or to its level, item or page L
  --data-dir DIR         keep progress and handwriting in DIR
  --assets DIR           take pictures and sounds from DIR (default: assets/ beside the program)
  --feedback-server URL  post feedback there (default: nothing leaves this machine)
  --consent-server URL   open the two consent pages there (default: the pack's own)
  --help                 show this text

The left mouse button is a finger, and Escape is the back key.
)";
}

}  // namespace sprout
