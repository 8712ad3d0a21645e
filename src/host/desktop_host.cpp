#include "host/desktop_host.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/font.h"
#include "engine/handle.h"
#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {
namespace {

// A folder that SDL names; the working directory if it cannot.
Path takeFolder(char* name) {
  const Handle<char> owned(name, [](char* text) { SDL_free(text); });
  return owned ? owned.get() : ".";
}

}  // namespace

Path findPack(const Options& options) {
  const Path pack =
      std::filesystem::absolute(options.assets.value_or(takeFolder(SDL_GetBasePath()) / "assets"));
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
  const Path pack = findPack(options);
  const Path writable = options.dataDir ? *options.dataDir : takeFolder(SDL_GetPrefPath(nullptr, "sprout"));
  std::error_code reportedAtTheFirstWrite;
  std::filesystem::create_directories(writable, reportedAtTheFirstWrite);
  return {{pack}, std::filesystem::absolute(writable)};
}

void DesktopHost::isUserAgreeYszc(bool agreed) {
  writeFileAtomically(files_.writableFolder / "consent.txt", agreed ? "agreed\n" : "declined\n");
}

void DesktopHost::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) reportProblem("cannot open " + url);
}

std::string DesktopHost::consentServer() {
  return options_.consentServer.value_or("file://" + urlEncode(files_.assetFolders.back().string(), "/"));
}

std::optional<std::string> DesktopHost::feedbackServer() {
  if (!options_.feedbackServer) reportProblem("the feedback was not sent: no --feedback-server was given");
  return options_.feedbackServer;
}

}  // namespace sprout
