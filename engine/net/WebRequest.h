#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/RequestState.h"

namespace engine::net {

// A GET request for a web (http, https) or local file (file://, jar:file://, absolute path)
// address. The transfer runs on the shared worker thread; the owner polls it from its own thread.
// A request object itself is not thread-safe: create, poll and release it on one thread.
//
// Outcome, once IsDone:
//   success                       200 (or the 2xx/3xx the server sent), empty Error()
//   missing resource              404 and an error text (a local file: "Cannot read file: ...")
//   other HTTP error status       that status, and the status line as the error text
//   the failures of errors::*     response code 0 and exactly that text; a transfer that broke off
//                                 after the response headers keeps their status code
//   target file not writable      0 and "Cannot write to file: <reason>" ("...: Disk full." when
//                                 there is no space left)
//   Abort()                       0 and "Request aborted"
class WebRequest {
  struct PrivateTag {};

 public:
  static std::shared_ptr<WebRequest> Get(std::string url);

  WebRequest(PrivateTag, std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Download handlers and settings; only before Send. Without a handler the body is dropped.
  void SetDownloadToFile(std::filesystem::path path, bool removeFileOnAbort);
  void SetDownloadToMemory();
  void SetConnectTimeout(std::chrono::milliseconds timeout);  // default 30 s
  void SetTimeout(std::chrono::milliseconds timeout);         // whole request; default 0: no cap
  void SetStallTimeout(std::chrono::milliseconds timeout);    // no data for this long; default 60 s, 0: off

  const std::string& Url() const { return _config.url; }
  void Send();
  bool IsInProgress() const;
  bool IsDone() const;
  // 0 before the first byte, the received share of the announced length (or of the file's size)
  // while running, 1 once done.
  float DownloadProgress() const;
  // Synchronous: when it returns, the request is done and a partial file removed if asked for.
  void Abort();
  int64_t ResponseCode() const;
  std::string Error() const;
  // The body of a memory download once done; empty before, and for other handlers.
  const std::vector<uint8_t>& Data() const;
  // Aborts a running request and frees its resources; code and error stay readable.
  void Release();

 private:
  enum class Phase { Created, Sent, Ended };

  void RequireNotSent(const char* operation) const;

  RequestConfig _config;
  Phase _phase = Phase::Created;
  std::shared_ptr<RequestState> _state;
  int64_t _endedCode = 0;
  std::string _endedError;
};

}  // namespace engine::net
