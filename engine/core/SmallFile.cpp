#include "engine/core/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

SmallFile Failed(std::string error) {
  SmallFile file;
  file.status = SmallFile::Status::Failed;
  file.error = std::move(error);
  return file;
}

std::string OsError(int error) { return std::generic_category().message(error); }

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking open: opening a FIFO for reading would otherwise wait for a writer.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) {
    int error = errno;
    if (error == ENOENT) return SmallFile{};
    return Failed(OsError(error));
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) return Failed(OsError(errno));
  if (S_ISDIR(info.st_mode)) return Failed("is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return Failed("is not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    return Failed("is larger than " + std::to_string(maxBytes) + " bytes (" + std::to_string(info.st_size) + " bytes)");
  }
  SmallFile result;
  result.status = SmallFile::Status::Ok;
  result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t got = 0;
  while (true) {
    if (got == result.text.size()) {
      // The file grew since it was measured: read on up to the cap, then refuse.
      if (result.text.size() > maxBytes) return Failed("is larger than " + std::to_string(maxBytes) + " bytes");
      result.text.resize(std::min(maxBytes + 1, result.text.size() * 2 + 4096));
    }
    ssize_t n = ::read(file.fd, result.text.data() + got, result.text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed(OsError(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) return Failed("is larger than " + std::to_string(maxBytes) + " bytes");
  result.text.resize(got);
  return result;
}

}  // namespace engine
