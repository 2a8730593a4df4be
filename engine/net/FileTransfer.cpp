#include "engine/net/FileTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/net/WebRequestErrors.h"

namespace engine::net {
namespace {

// Bytes moved per Step: a few milliseconds of work, so aborts stay prompt.
constexpr size_t kChunk = 8 * 1024 * 1024;
constexpr size_t kReadBlock = 1024 * 1024;

std::string ReadErrorText(int errorNumber) {
  return std::string(errors::kCannotReadFile) + std::generic_category().message(errorNumber);
}

}  // namespace

FileTransfer::FileTransfer(std::shared_ptr<RequestState> state, std::filesystem::path source)
    : _state(std::move(state)),
      _source(std::move(source)),
      _sink(_state->Config().target, _state->Config().filePath, _state->Config().removeFileOnAbort) {}

FileTransfer::~FileTransfer() {
  if (_fd >= 0) ::close(_fd);
}

bool FileTransfer::Step() {
  if (!_started) {
    _started = true;
    if (!Start()) return true;
  }
  if (CopyChunk()) return false;
  if (_state->IsFinished()) return true;
  ::close(_fd);
  _fd = -1;
  if (!_sink.Finish()) {
    Fail(0, _sink.Error());
    return true;
  }
  _state->Finish(200, {}, _sink.TakeData());
  return true;
}

void FileTransfer::Abort() {
  _sink.Abort();
  _state->Finish(0, std::string(errors::kAborted));
}

bool FileTransfer::Start() {
  // Non-blocking open: a FIFO at the path must not hang the worker; it is refused below.
  _fd = ::open(_source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (_fd < 0) {
    int error = errno;
    Fail(error == ENOENT || error == ENOTDIR ? 404 : 0, ReadErrorText(error));
    return false;
  }
  struct stat info {};
  if (::fstat(_fd, &info) != 0) {
    Fail(0, ReadErrorText(errno));
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    Fail(404, S_ISDIR(info.st_mode) ? ReadErrorText(EISDIR) : std::string(errors::kCannotReadFile) + "Not a regular file");
    return false;
  }
  ::fcntl(_fd, F_SETFL, ::fcntl(_fd, F_GETFL) & ~O_NONBLOCK);
  _state->SetExpectedSize(info.st_size);
  _sink.ReserveMemory(info.st_size);
  if (!_sink.Open(&info)) {
    Fail(0, _sink.Error());
    return false;
  }
  _kernelCopy = _sink.Target() == DownloadTarget::File;
  return true;
}

// True while there is more to copy; false at the end of the file or after a failure.
bool FileTransfer::CopyChunk() {
  size_t moved = 0;
  while (moved < kChunk) {
    if (_kernelCopy) {
      ssize_t copied = ::copy_file_range(_fd, nullptr, _sink.Descriptor(), nullptr, kChunk - moved, 0);
      if (copied > 0) {
        moved += static_cast<size_t>(copied);
        _state->AddReceived(static_cast<uint64_t>(copied));
        continue;
      }
      if (copied == 0) return false;
      if (errno == EINTR) continue;
      if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) {
        _sink.FailWrite(errno);
        Fail(0, _sink.Error());
        return false;
      }
      // Not offered for this pair of files (other file system, device, old kernel): the plain copy
      // below goes on from the same offsets and tells a read failure from a write failure.
      _kernelCopy = false;
      continue;
    }
    if (_buffer.empty()) _buffer.resize(kReadBlock);
    ssize_t got = ::read(_fd, _buffer.data(), _buffer.size());
    if (got == 0) return false;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(0, std::string(errors::kFailedToReceive));
      return false;
    }
    if (!_sink.Write(_buffer.data(), static_cast<size_t>(got))) {
      Fail(0, _sink.Error());
      return false;
    }
    moved += static_cast<size_t>(got);
    _state->AddReceived(static_cast<uint64_t>(got));
  }
  return true;
}

void FileTransfer::Fail(int64_t responseCode, std::string error) {
  if (_fd >= 0) {
    ::close(_fd);
    _fd = -1;
  }
  _sink.Close();
  _state->Finish(responseCode, std::move(error));
}

}  // namespace engine::net
