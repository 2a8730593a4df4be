#include "engine/core/BackgroundFileRemover.h"

#include <atomic>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

BackgroundFileRemover& BackgroundFileRemover::Main() {
  static BackgroundFileRemover remover;
  return remover;
}

BackgroundFileRemover::~BackgroundFileRemover() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

bool BackgroundFileRemover::Remove(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path, ec);
  if (!fs::is_regular_file(status) || fs::file_size(path, ec) < kBackgroundFrom || ec) return fs::remove(path);
  // Unique among the files this process moves aside, and unlike any name the app makes.
  static std::atomic<uint64_t> counter{0};
  fs::path aside = path;
  aside += ".removing-" + std::to_string(counter++);
  fs::rename(path, aside, ec);
  if (ec) return fs::remove(path);
  {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(aside));
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
  return true;
}

void BackgroundFileRemover::Drain() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [&] { return _queue.empty() && !_busy; });
}

void BackgroundFileRemover::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
    if (_queue.empty()) break;  // stopping with nothing left
    fs::path next = std::move(_queue.front());
    _queue.pop_front();
    _busy = true;
    lock.unlock();
    std::error_code ec;
    fs::remove(next, ec);
    if (ec) Log::Warning("Cannot delete " + next.string() + ": " + ec.message());
    lock.lock();
    _busy = false;
    if (_queue.empty()) _idle.notify_all();
  }
  _idle.notify_all();
}

}  // namespace engine
