#pragma once
#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/RequestState.h"

namespace engine::net {

// The one thread that transfers every web request: curl's multi interface for http(s), chunked
// copies for local files. Started by the first request; stopped at process exit or by Shutdown,
// which aborts whatever is still running. A request sent after Shutdown starts it again. libcurl
// is loaded by the thread when the first web request comes.
class WebRequestWorker {
 public:
  static WebRequestWorker& Main();
  // Aborts all requests and joins the thread. Safe to call at any time, also repeatedly.
  static void Shutdown();

  void Submit(std::shared_ptr<RequestState> state);
  // Blocks until every copy of a local file submitted so far has finished. A run on virtual time
  // calls it before each frame, so a copy takes the same number of frames however fast the disk is.
  static void WaitForLocalCopies();
  // Makes the thread look at its requests now (used after an abort was requested).
  void Wake();

 private:
  enum class Phase { Idle, Running, Stopping };

  WebRequestWorker();
  void Stop();
  void Run();
  void WakeLocked();  // with _mutex held

  std::mutex _stopMutex;  // serialises Stop
  std::mutex _mutex;      // guards everything below
  Phase _phase = Phase::Idle;
  CURLM* _multi = nullptr;  // made by the thread once libcurl is loaded
  std::condition_variable _wake;
  std::thread _thread;
  std::vector<std::shared_ptr<RequestState>> _incoming;
  std::vector<std::weak_ptr<RequestState>> _localCopies;  // not yet known to be finished
};

}  // namespace engine::net
