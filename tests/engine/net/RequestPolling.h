#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/WebRequest.h"

namespace net_test {

// Polls like a frame loop until the request is done. The bound only keeps a broken build from
// hanging; it is no timing assertion.
inline bool PollUntilDone(engine::net::WebRequest& request, const std::function<void(float)>& onProgress = {}) {
  for (int poll = 0; poll < 60000; ++poll) {
    if (onProgress) onProgress(request.DownloadProgress());
    if (request.IsDone()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Polls until `condition` holds; false if it never does.
inline bool PollUntil(const std::function<bool()>& condition) {
  for (int poll = 0; poll < 60000; ++poll) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace net_test
