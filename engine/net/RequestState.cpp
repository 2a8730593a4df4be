#include "engine/net/RequestState.h"

#include <algorithm>

namespace engine::net {

RequestState::RequestState(RequestConfig config) : _config(std::move(config)) {}

void RequestState::Finish(int64_t responseCode, std::string error, std::vector<uint8_t> data) {
  {
    std::lock_guard lock(_mutex);
    if (_finished.load(std::memory_order_relaxed)) return;
    _responseCode = responseCode;
    _error = std::move(error);
    _data = std::move(data);
    _finished.store(true, std::memory_order_release);
  }
  _finishedChanged.notify_all();
}

void RequestState::WaitUntilFinished() {
  std::unique_lock lock(_mutex);
  _finishedChanged.wait(lock, [this] { return _finished.load(std::memory_order_relaxed); });
}

float RequestState::Progress() const {
  if (IsFinished()) return 1.0f;
  uint64_t received = _received.load(std::memory_order_relaxed);
  int64_t expected = _expected.load(std::memory_order_relaxed);
  if (received == 0 || expected <= 0) return 0.0f;
  return static_cast<float>(std::min(1.0, static_cast<double>(received) / static_cast<double>(expected)));
}

int64_t RequestState::ResponseCode() const {
  std::lock_guard lock(_mutex);
  return _responseCode;
}

std::string RequestState::Error() const {
  std::lock_guard lock(_mutex);
  return _error;
}

const std::vector<uint8_t>& RequestState::Data() const {
  static const std::vector<uint8_t> kEmpty;
  return IsFinished() ? _data : kEmpty;
}

}  // namespace engine::net
