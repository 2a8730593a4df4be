#include "app/loading/LocalFileFailure.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/net/WebRequestErrors.h"

namespace app {
namespace {

namespace errors = engine::net::errors;

// The facility words the reason with the system's own message for the error number.
int ErrorNumberOfReason(std::string_view reason) {
  if (reason.find(errors::kDiskFull) != std::string_view::npos) return ENOSPC;
  static constexpr std::array<int, 12> kKnown{EACCES, EPERM,  EROFS,  ENOENT, ENOTDIR, EISDIR,
                                              EINVAL, ENAMETOOLONG, ELOOP, EMFILE, EFBIG,  EDQUOT};
  for (int number : kKnown) {
    if (reason == std::generic_category().message(number)) return number == EDQUOT ? ENOSPC : number;
  }
  return EIO;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

void ThrowIfLocalFileFailure(int64_t responseCode, const std::string& error, const std::filesystem::path& path) {
  std::string_view reason;
  if (StartsWith(error, errors::kCannotWriteFile)) {
    reason = std::string_view(error).substr(errors::kCannotWriteFile.size());
  } else if (StartsWith(error, errors::kCannotReadFile) && responseCode != 404) {
    reason = std::string_view(error).substr(errors::kCannotReadFile.size());
  } else {
    return;
  }
  throw std::filesystem::filesystem_error(error, path, std::error_code(ErrorNumberOfReason(reason), std::generic_category()));
}

}  // namespace app
