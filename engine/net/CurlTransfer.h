#pragma once
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/DownloadSink.h"
#include "engine/net/RequestState.h"

namespace engine::net {

// One http(s) request as a curl easy handle, driven by the worker's multi handle. Lives on the
// worker thread only.
class CurlTransfer {
 public:
  explicit CurlTransfer(std::shared_ptr<RequestState> state);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  RequestState& State() { return *_state; }
  // The configured handle, or null when it could not be set up (the request has then finished).
  CURL* Handle() const { return _handle; }
  // Called once curl has ended the transfer, after the handle has left the multi handle.
  void Complete(CURLcode result);
  // Called after the handle has left the multi handle.
  void Abort();

  // When the transfer counts as stalled if nothing arrives before; time_point::max() without a limit.
  std::chrono::steady_clock::time_point StallDeadline() const;

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  bool Configure();

  std::shared_ptr<RequestState> _state;
  DownloadSink _sink;
  CURL* _handle = nullptr;
  std::string _statusLine;
  std::chrono::steady_clock::time_point _lastActivity = std::chrono::steady_clock::now();
};

}  // namespace engine::net
