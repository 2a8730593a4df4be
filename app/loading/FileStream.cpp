/*
 * Offers a platform file through the asynchronous stream interfaces while doing the work
 * synchronously. Each call returns a task that is already finished, holding a result, a
 * cancellation or an exception. The mode chosen at construction decides which of the two
 * directions works.
 */
#include "app/loading/FileStream.h"

#include <exception>
#include <stdexcept>

#include "engine/async/OperationCanceledException.h"

namespace app {

FileStream::FileStream(const std::filesystem::path& path, Mode mode)
    : _mode(mode), _file(path, mode == Mode::Read ? engine::PlatformFile::Mode::Read : engine::PlatformFile::Mode::Write) {}

FileStream::~FileStream() = default;

engine::Task<size_t> FileStream::ReadAsync(uint8_t* buffer, size_t size, engine::CancellationToken token) {
  // Cancellation is looked at only here, so a read that has begun runs to its end.
  if (token.IsCancellationRequested()) return engine::FromCanceled<size_t>();
  if (_mode != Mode::Read || !_file.IsOpen()) {
    return engine::FromException<size_t>(std::make_exception_ptr(std::logic_error("The stream is not open for reading")));
  }
  // A file error is stored in the task, so the caller meets it when awaiting, as with a truly
  // asynchronous stream.
  try {
    return engine::FromResult(_file.Read(buffer, size));
  } catch (...) {
    return engine::FromException<size_t>(std::current_exception());
  }
}

engine::Task<void> FileStream::WriteAsync(const uint8_t* data, size_t size, engine::CancellationToken token) {
  if (token.IsCancellationRequested()) return engine::FromCanceled();
  if (_mode != Mode::Write || !_file.IsOpen()) {
    return engine::FromException(std::make_exception_ptr(std::logic_error("The stream is not open for writing")));
  }
  try {
    _file.Write(data, size);
  } catch (...) {
    return engine::FromException(std::current_exception());
  }
  return engine::CompletedTask();
}

void FileStream::Close() { _file.Close(); }

}  // namespace app
