#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace engine::net {

enum class DownloadTarget { Discard, Memory, File };

// What a request was sent with; fixed once it is sent.
struct RequestConfig {
  std::string url;
  DownloadTarget target = DownloadTarget::Discard;
  std::filesystem::path filePath;
  bool removeFileOnAbort = false;
  std::chrono::milliseconds connectTimeout{30000};
  std::chrono::milliseconds timeout{0};  // whole transfer; 0: no cap
  std::chrono::milliseconds stallTimeout{60000};  // no data for this long ends the transfer; 0: never
};

// The part of a request shared between the main thread, which polls it, and the worker thread,
// which transfers it. The worker writes the outcome once (Finish); everything the main thread reads
// is an atomic or guarded by the mutex.
class RequestState {
 public:
  explicit RequestState(RequestConfig config);

  const RequestConfig& Config() const { return _config; }

  // Worker side.
  void AddReceived(uint64_t bytes) { _received.fetch_add(bytes, std::memory_order_relaxed); }
  void SetExpectedSize(int64_t bytes) { _expected.store(bytes, std::memory_order_relaxed); }
  bool AbortRequested() const { return _abortRequested.load(std::memory_order_acquire); }
  // The first call wins; later calls are ignored.
  void Finish(int64_t responseCode, std::string error, std::vector<uint8_t> data = {});

  // Main side.
  void RequestAbort() { _abortRequested.store(true, std::memory_order_release); }
  void WaitUntilFinished();
  bool IsFinished() const { return _finished.load(std::memory_order_acquire); }
  float Progress() const;
  int64_t ResponseCode() const;
  std::string Error() const;
  // Empty until finished; unchanged afterwards.
  const std::vector<uint8_t>& Data() const;

 private:
  const RequestConfig _config;
  std::atomic<uint64_t> _received{0};
  std::atomic<int64_t> _expected{-1};
  std::atomic<bool> _abortRequested{false};
  std::atomic<bool> _finished{false};

  mutable std::mutex _mutex;
  std::condition_variable _finishedChanged;
  int64_t _responseCode = 0;
  std::string _error;
  std::vector<uint8_t> _data;
};

}  // namespace engine::net
