/*
 * Turns the web-request facility's error text back into a file-system exception with a proper
 * error number. The text's prefix tells a write failure from a read failure, and the rest is
 * matched against known system messages. Other errors return normally, leaving the caller to judge
 * the response.
 */
#include "app/loading/LocalFileFailure.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/net/FileAddress.h"
#include "engine/net/WebRequestErrors.h"

namespace app {
namespace {

namespace errors = engine::net::errors;

// The facility words the reason with the system's own message for the error number.
int ErrorNumberOfReason(std::string_view reason) {
  // The facility's own disk-full wording is tested first, since it need not equal any system
  // message.
  if (reason.find(errors::kDiskFull) != std::string_view::npos) return ENOSPC;
  static constexpr std::array<int, 12> kKnown{EACCES, EPERM,  EROFS,  ENOENT, ENOTDIR, EISDIR,
                                              EINVAL, ENAMETOOLONG, ELOOP, EMFILE, EFBIG,  EDQUOT};
  for (int number : kKnown) {
    // Needs an exact match: the system's text for EACCES gives EACCES, while the quota text is
    // reported as ENOSPC.
    if (reason == std::generic_category().message(number)) return number == EDQUOT ? ENOSPC : number;
  }
  // An unrecognised reason still raises an exception, which LoadFailure reports as UnknownError
  // unless its text mentions a full disk.
  return EIO;
}

bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

void ThrowIfLocalFileFailure(int64_t responseCode, const std::string& error, const std::string& sourceAddress,
                             const std::filesystem::path& writtenPath) {
  std::string_view reason;
  std::filesystem::path path = writtenPath;
  std::string what = error;
  if (StartsWith(error, errors::kCannotWriteFile)) {
    reason = std::string_view(error).substr(errors::kCannotWriteFile.size());
  } else if (StartsWith(error, errors::kCannotReadFile) && responseCode != 404) {
    reason = std::string_view(error).substr(errors::kCannotReadFile.size());
    // The packaged file could not be read: the log names it, not the copy that was never made.
    auto source = engine::net::FileAddress::ToPath(sourceAddress);
    // If the address does not convert to a path, the address itself is named.
    path = source ? *source : std::filesystem::path(sourceAddress);
    what = "Cannot read the packaged file";
  } else {
    return;
  }
  throw std::filesystem::filesystem_error(what, path, std::error_code(ErrorNumberOfReason(reason), std::generic_category()));
}

}  // namespace app
