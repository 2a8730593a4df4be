#include "app/addons/InAppReview.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/PreferenceStore.h"
#include "engine/host/java/UrlOpener.h"

namespace app {

StoreSettings StoreSettings::Read(const std::filesystem::path& configFile) {
  StoreSettings settings;
  std::error_code ec;
  if (!std::filesystem::exists(configFile, ec)) return settings;
  std::ifstream in(configFile);
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (!in.good() && !in.eof()) {
    engine::Log::Error("Cannot read " + configFile.string());
    return settings;
  }
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error("Malformed app configuration " + configFile.string() + ": the store defaults are used");
    return settings;
  }
  if (auto it = json.find("storeBaseUrl"); it != json.end() && it->is_string()) settings.storeBaseUrl = *it;
  if (auto it = json.find("appId"); it != json.end() && it->is_string()) settings.appId = *it;
  return settings;
}

const std::string& InAppReview::AppBundleUrl() {
  static const std::string _appBundleUrl =
      StoreSettings::Read(engine::Paths::AssetsDir() / "content" / "app_config.json").AppDetailsUrl();
  return _appBundleUrl;
}

void InAppReview::RateByLink() {
  engine::java::UrlOpener::Open(AppBundleUrl());
  engine::PreferenceStore::Main().SetInt(UserRatedUsKey, 1);
}

}  // namespace app
