// The desktop's stand-in for a phone's host activity.
#pragma once

#include "engine/host.h"
#include "host/options.h"

namespace sprout {

// The pack that the options ask for, which must hold one. Throws std::runtime_error, and stores nothing.
Path findPack(const Options& options);
// Throws std::runtime_error, and stores nothing, when the pack's font cannot be loaded. Needs the display.
void requireFont(const Path& pack, const std::string& font);
// The pack and the writable folder that the options ask for, which is made if need be. Throws
// std::runtime_error where something cannot be written in it.
Files locateFiles(const Options& options);

class DesktopHost : public Host, public Activity {
 public:
  DesktopHost(Options options, Files files) : options_(std::move(options)), files_(std::move(files)) {}

  Activity* rtnActivity() override { return this; }
  void isUserAgreeYszc(bool agreed) override;
  void openUrl(const std::string& url) override;
  std::string consentServer() override;
  std::optional<std::string> feedbackServer() override;

 private:
  Options options_;
  Files files_;
};

}  // namespace sprout
