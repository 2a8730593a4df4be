#pragma once
#include <filesystem>
#include <string_view>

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
  // True for a path that names something inside the folder it is joined to: relative, with no
  // empty, "." or ".." part ("saves/game.json" yes; "/etc/x", "../x", "a//b" no).
  static bool StaysInsideFolder(std::string_view relativePath);
};

}  // namespace engine
