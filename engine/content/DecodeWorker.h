#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One background thread that runs jobs in order: image decoding and content loading, which must
// not stall the main thread. Jobs touch no engine object; they hand results back with
// Scheduler::Main().Post. Started by the first job.
class DecodeWorker {
 public:
  static DecodeWorker& Shared();
  ~DecodeWorker();

  void Submit(std::function<void()> job);
  // Waits until every job submitted so far has run (tests, shutdown).
  void Drain();
  std::thread::id ThreadId() const;

 private:
  DecodeWorker();
  void Run();

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  bool _busy = false;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace engine
