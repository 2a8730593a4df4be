#include "app/loading/TemporaryCopies.h"

#include <system_error>

#include "app/loading/RandomFileName.h"
#include "engine/core/Log.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".temp";

bool IsNameCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

std::string TemporaryCopyName() { return RandomFileName() + std::string(kSuffix); }

// Exactly the shape RandomFileName draws ("k3v9q0ab.x7p") plus the suffix, so that a file a user
// or the game put there under a similar name is never taken for one of ours.
bool IsTemporaryCopyName(std::string_view fileName) {
  if (fileName.size() != 12 + kSuffix.size() || !fileName.ends_with(kSuffix)) return false;
  for (size_t i = 0; i < 12; ++i) {
    if (i == 8 ? fileName[i] != '.' : !IsNameCharacter(fileName[i])) return false;
  }
  return true;
}

int RemoveTemporaryCopies(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return 0;
  int removed = 0;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const auto& entry = *it;
    std::error_code typeError;
    if (entry.is_directory(typeError) && !entry.is_symlink(typeError)) continue;
    if (!IsTemporaryCopyName(entry.path().filename().string())) continue;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) {
      ++removed;
    } else if (removeError) {
      engine::Log::Warning("Could not remove the unfinished copy " + entry.path().string() + ": " +
                           removeError.message());
    }
  }
  if (ec) engine::Log::Warning("Could not look for unfinished copies in " + folder.string() + ": " + ec.message());
  return removed;
}

}  // namespace app
