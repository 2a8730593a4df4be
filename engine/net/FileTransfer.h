#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/net/DownloadSink.h"
#include "engine/net/RequestState.h"

namespace engine::net {

// Reads a local file for a request, on the worker thread, one bounded chunk per Step so that other
// transfers, aborts and shutdown are served in between. Files go to files by an in-kernel copy when
// the system offers one (as fast as cp), else by large reads and writes.
class FileTransfer {
 public:
  FileTransfer(std::shared_ptr<RequestState> state, std::filesystem::path source);
  ~FileTransfer();
  FileTransfer(const FileTransfer&) = delete;
  FileTransfer& operator=(const FileTransfer&) = delete;

  RequestState& State() { return *_state; }
  // Moves the copy on by one chunk; true once the request has finished.
  bool Step();
  void Abort();

 private:
  bool Start();
  bool CopyChunk();
  void Fail(int64_t responseCode, std::string error);

  std::shared_ptr<RequestState> _state;
  const std::filesystem::path _source;
  DownloadSink _sink;
  int _fd = -1;
  bool _started = false;
  bool _kernelCopy = true;
  std::vector<uint8_t> _buffer;
};

}  // namespace engine::net
