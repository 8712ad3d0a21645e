// The seam between the app and the platform that it runs on.
#pragma once

#include <optional>
#include <string>

namespace sprout {

// The platform's side of the app, which is told the answer to the consent dialog.
class Activity {
 public:
  virtual ~Activity() = default;
  virtual void isUserAgreeYszc(bool agreed) = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Null if there is none.
  virtual Activity* rtnActivity() = 0;
  virtual void openUrl(const std::string& url) = 0;

  // Addresses without a closing slash. Without a feedback server nothing leaves the machine.
  virtual std::string consentServer() = 0;
  virtual std::optional<std::string> feedbackServer() = 0;
};

// What the host calls as the app's life goes on.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

}  // namespace sprout
