#pragma once
#include <filesystem>

#include "app/loading/IReadableStream.h"
#include "app/loading/IWritableStream.h"
#include "engine/core/PlatformFile.h"

namespace app {

// A file opened for reading or for writing (created or truncated). Its reads and writes complete
// before they return, on the calling thread; failures raise std::filesystem::filesystem_error.
class FileStream final : public IReadableStream, public IWritableStream {
 public:
  enum class Mode { Read, Write };

  FileStream(const std::filesystem::path& path, Mode mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  engine::Task<size_t> ReadAsync(uint8_t* buffer, size_t size, engine::CancellationToken token) override;
  engine::Task<void> WriteAsync(const uint8_t* data, size_t size, engine::CancellationToken token) override;
  // Closes the file, reporting a failed close (the last writes may be lost on one).
  void Close();

 private:
  Mode _mode;
  engine::PlatformFile _file;
};

}  // namespace app
