#include "app/core/AppConfig.h"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace app {
namespace {

AppConfig& CurrentRef() {
  static AppConfig config;
  return config;
}

}  // namespace

AppConfig AppConfig::Load(const std::filesystem::path& assetsDir) {
  AppConfig config;
  auto path = assetsDir / "content" / "app_config.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::Warning("App configuration " + path.string() + " not found; using defaults.");
    return config;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error("App configuration " + path.string() + " is not valid JSON; using defaults.");
    return config;
  }
  config.saveFileName = json.value("saveFileName", config.saveFileName);
  config.saveUseEncryption = json.value("saveUseEncryption", config.saveUseEncryption);
  config.saveCodeWord = json.value("saveCodeWord", config.saveCodeWord);
  config.storeBaseUrl = json.value("storeBaseUrl", config.storeBaseUrl);
  config.appId = json.value("appId", config.appId);
  return config;
}

const AppConfig& AppConfig::Main() { return CurrentRef(); }

void AppConfig::SetMain(AppConfig config) { CurrentRef() = std::move(config); }

}  // namespace app
