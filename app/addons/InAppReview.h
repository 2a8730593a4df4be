#pragma once
#include <filesystem>
#include <string>

namespace app {

// Where the store's app-details page of this app is: a base address followed directly by the app's
// identifier. Read from <assets>/content/app_config.json, keys "storeBaseUrl" and "appId"; a key
// that is missing or not a string keeps its default.
struct StoreSettings {
  std::string storeBaseUrl = "https://play.google.com/store/apps/details?id=";
  std::string appId = "com.addoncrate.app";

  std::string AppDetailsUrl() const { return storeBaseUrl + appId; }
  // A missing file gives the defaults; an unreadable or malformed one too, with an error line.
  static StoreSettings Read(const std::filesystem::path& configFile);
};

// Opens the app's own page in the store so that the user can rate it, and remembers that it did.
class InAppReview {
 public:
  static constexpr const char* UserRatedUsKey = "UserRatedUs";

  // Opens the page with the system, then stores 1 under "UserRatedUs" in the preference store.
  static void RateByLink();
  // The page's address, computed on first use from the packaged assets' configuration.
  static const std::string& AppBundleUrl();
};

}  // namespace app
