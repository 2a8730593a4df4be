#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Assets() {
  static std::filesystem::path dir = Paths::DefaultAssetsDir();
  return dir;
}

std::filesystem::path& Data() {
  static std::filesystem::path dir = Paths::DefaultDataDir();
  return dir;
}

}  // namespace

const std::filesystem::path& Paths::AssetsDir() { return Assets(); }
const std::filesystem::path& Paths::DataDir() { return Data(); }
void Paths::SetAssetsDir(std::filesystem::path dir) { Assets() = std::move(dir); }
void Paths::SetDataDir(std::filesystem::path dir) { Data() = std::move(dir); }

std::filesystem::path Paths::DefaultAssetsDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec) / "assets";
  return exe.parent_path() / "assets";
}

std::filesystem::path Paths::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "addoncrate";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "addoncrate";
  }
  return std::filesystem::temp_directory_path() / "addoncrate";
}

bool Paths::StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.empty()) return false;
  size_t start = 0;
  while (true) {
    size_t end = relativePath.find('/', start);
    std::string_view part = relativePath.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace engine
