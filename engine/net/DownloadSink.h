#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/net/RequestState.h"

namespace engine::net {

// Where a response body goes: nowhere, memory, or a file written in large blocks. Used by the
// worker thread only. The file is created on the first byte (or at the end of an empty body), so a
// request that fails before any data leaves no file behind.
class DownloadSink {
 public:
  DownloadSink(DownloadTarget target, std::filesystem::path path, bool removeFileOnAbort);
  ~DownloadSink();
  DownloadSink(const DownloadSink&) = delete;
  DownloadSink& operator=(const DownloadSink&) = delete;

  DownloadTarget Target() const { return _target; }

  // Creates or truncates the file. With `source` given, refuses to truncate that very file.
  bool Open(const struct stat* source = nullptr);
  // The open file, for copies that bypass the buffer; only while nothing is buffered.
  int Descriptor() const { return _fd; }
  void ReserveMemory(int64_t expectedBytes);
  bool Write(const uint8_t* data, size_t size);
  // Records a failed write done by the caller straight on Descriptor().
  void FailWrite(int errorNumber);
  // Flushes and closes; false (with Error()) when the last writes failed.
  bool Finish();
  // Closes without creating the file or flushing what is buffered (the request failed).
  void Close();
  // Closes and, when asked to at construction, removes the file this sink created.
  void Abort();

  const std::string& Error() const { return _error; }
  std::vector<uint8_t> TakeData() { return std::move(_memory); }

 private:
  bool Flush();
  bool WriteAll(const uint8_t* data, size_t size);

  const DownloadTarget _target;
  const std::filesystem::path _path;
  const bool _removeFileOnAbort;
  int _fd = -1;
  bool _created = false;
  bool _regularFile = false;
  std::vector<uint8_t> _buffer;
  size_t _buffered = 0;
  std::vector<uint8_t> _memory;
  std::string _error;
};

}  // namespace engine::net
