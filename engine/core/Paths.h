#pragma once
#include <filesystem>

namespace engine {

// The packaged-assets location (read-only) and the private persistent-storage folder.
class Paths {
 public:
  static const std::filesystem::path& AssetsDir();
  static const std::filesystem::path& DataDir();
  static void SetAssetsDir(std::filesystem::path dir);
  static void SetDataDir(std::filesystem::path dir);
  // `assets/` beside the running binary.
  static std::filesystem::path DefaultAssetsDir();
  // $XDG_DATA_HOME/addoncrate, else ~/.local/share/addoncrate.
  static std::filesystem::path DefaultDataDir();
};

}  // namespace engine
