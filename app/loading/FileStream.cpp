#include "app/loading/FileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/async/OperationCanceledException.h"

namespace app {
namespace {

std::filesystem::filesystem_error Failure(const char* what, const std::filesystem::path& path, int errorNumber) {
  return std::filesystem::filesystem_error(what, path, std::error_code(errorNumber, std::generic_category()));
}

}  // namespace

FileStream::FileStream(const std::filesystem::path& path, Mode mode) : _path(path), _mode(mode) {
  int flags = mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
  _fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (_fd < 0) {
    int error = errno;
    throw Failure("Cannot open file", path, error);
  }
}

FileStream::~FileStream() {
  if (_fd >= 0) ::close(_fd);
}

engine::Task<size_t> FileStream::ReadAsync(uint8_t* buffer, size_t size, engine::CancellationToken token) {
  if (token.IsCancellationRequested()) return engine::FromCanceled<size_t>();
  if (_mode != Mode::Read || _fd < 0) {
    return engine::FromException<size_t>(std::make_exception_ptr(std::logic_error("The stream is not open for reading")));
  }
  for (;;) {
    ssize_t got = ::read(_fd, buffer, size);
    if (got >= 0) return engine::FromResult(static_cast<size_t>(got));
    if (errno == EINTR) continue;
    int error = errno;
    return engine::FromException<size_t>(std::make_exception_ptr(Failure("Cannot read file", _path, error)));
  }
}

engine::Task<void> FileStream::WriteAsync(const uint8_t* data, size_t size, engine::CancellationToken token) {
  if (token.IsCancellationRequested()) return engine::FromCanceled();
  if (_mode != Mode::Write || _fd < 0) {
    return engine::FromException(std::make_exception_ptr(std::logic_error("The stream is not open for writing")));
  }
  while (size > 0) {
    ssize_t written = ::write(_fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      return engine::FromException(std::make_exception_ptr(Failure("Cannot write to file", _path, error)));
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return engine::CompletedTask();
}

void FileStream::Close() {
  if (_fd < 0) return;
  int fd = _fd;
  _fd = -1;
  if (::close(fd) != 0) {
    int error = errno;
    throw Failure("Cannot close file", _path, error);
  }
}

}  // namespace app
