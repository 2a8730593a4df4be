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

  // Reads <assets>/content/app_config.json; a missing file logs and keeps the defaults. A file that
  // cannot be read, is not JSON or has a member of the wrong type or value throws
  // engine::ContentError naming the file and the member.
  static AppConfig Load(const std::filesystem::path& assetsDir);
  static const AppConfig& Main();
  static void SetMain(AppConfig config);
};

}  // namespace app
