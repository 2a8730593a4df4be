#pragma once
#include <filesystem>
#include <string>

namespace app {

// Settings of the app that ship in content/app_config.json, so that none is built into the code.
struct AppConfig {
  std::string saveFileName = "gamedata.json";
  bool saveUseEncryption = true;
  std::string saveCodeWord = "kqzv";
  std::string storeBaseUrl = "https://play.google.com/store/apps/details?id=";
  std::string appId = "com.addoncrate.app";

  // Reads <assets>/content/app_config.json; a missing or malformed file logs and keeps defaults.
  static AppConfig Load(const std::filesystem::path& assetsDir);
  static const AppConfig& Main();
  static void SetMain(AppConfig config);
};

}  // namespace app
