/*
 * Finds and checks the folders the program runs on, and answers the engine's requests to its host
 * from them and from the options. Unusable folders or fonts end in an exception whose text is
 * meant for the user, whereas a link that will not open or a missing feedback server is only
 * reported.
 */
#include "host/desktop_host.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/font.h"
#include "engine/handle.h"
#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {
namespace {

// A folder that SDL names, if it can.
std::optional<Path> takeFolder(char* name) {
  // SDL hands over ownership of the string, which must go back through `SDL_free`. The path copies
  // the text before the handle lets go, and a null name gives no folder.
  const Handle<char> owned(name, [](char* text) { SDL_free(text); });
  return owned ? std::optional<Path>(owned.get()) : std::nullopt;
}

// Where the data folder cannot be used, the line ends with what to do.
std::runtime_error cannotKeepProgress(const std::string& where, const std::string& reason) {
  return std::runtime_error(
      fmt::format("cannot keep progress in {}: {}; --data-dir chooses another folder", where, reason));
}

// The user's folder for the program's data, which SDL makes.
Path defaultDataFolder() {
  if (auto folder = takeFolder(SDL_GetPrefPath(nullptr, "sprout"))) return *folder;
  throw cannotKeepProgress("the user's data folder", SDL_GetError());
}

}  // namespace

Path findPack(const Options& options) {
  // The folder from the options comes first, then `assets` beside the program, then `assets` in
  // the working directory if SDL cannot name the program's folder.
  const Path pack = std::filesystem::absolute(
      options.assets.value_or(takeFolder(SDL_GetBasePath()).value_or(".") / "assets"));
  if (!fileExists(pack / "CREDITS")) {
    throw std::runtime_error("there is no asset pack in " + pack.string() + "; ./run builds one");
  }
  return pack;
}

void requireFont(const Path& pack, const std::string& font) {
  if (!Font::canLoad(pack / font)) {
    throw std::runtime_error("the asset pack in " + pack.string() + " is damaged: cannot load the font " +
                             font + "; " + std::string(kRemakeThePack));
  }
}

Files locateFiles(const Options& options) {
  // The pack is looked for first, so that a missing one throws before any data folder is made.
  const Path pack = findPack(options);
  // The default is asked for only when no folder was given, since asking makes SDL create it.
  const Path writable = std::filesystem::absolute(options.dataDir ? *options.dataDir : defaultDataFolder());
  if (const std::error_code failure = checkWritableFolder(writable)) {
    throw cannotKeepProgress(writable.string(), failure.message());
  }
  return {{pack}, writable};
}

void DesktopHost::isUserAgreeYszc(bool agreed) {
  writeFileAtomically(files_.writableFolder / "consent.txt", agreed ? "agreed\n" : "declined\n");
}

void DesktopHost::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) reportProblem("cannot open " + url);
}

std::string DesktopHost::consentServer() {
  // Without a server in the options, the last asset folder stands in as a file URL. Its path is
  // encoded because it may hold characters, such as spaces, that a URL cannot.
  return options_.consentServer.value_or("file://" + urlEncode(files_.assetFolders.back().string(), "/"));
}

std::optional<std::string> DesktopHost::feedbackServer() {
  if (!options_.feedbackServer) reportProblem("the feedback was not sent: no --feedback-server was given");
  return options_.feedbackServer;
}

}  // namespace sprout
