/*
 * Wraps another loader in a retry loop: pause, raise the next pause, try, and repeat until the
 * attempt ends with Success or Cancel. The pause length lives in the object and carries over
 * between loads, while the waiting flag keeps IsLoading true between attempts. The destructor
 * cancels a lifetime token that the running coroutines check before touching members again.
 */
#include "app/loading/FileLoaderRestartOnError.h"

#include <algorithm>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Scheduler.h"

namespace app {

FileLoaderRestartOnError::FileLoaderRestartOnError(std::unique_ptr<IFileLoader> fileLoader)
    : FileLoaderRestartOnError(std::move(fileLoader), kDefaultMaxCooldown) {}

FileLoaderRestartOnError::FileLoaderRestartOnError(std::unique_ptr<IFileLoader> fileLoader, int32_t maxCooldown)
    : _fileLoader(std::move(fileLoader)), _maxCooldown(maxCooldown) {
  _fileLoader->OnProgressUpdate().Add([this](float progress) { _onProgressUpdate.Invoke(progress); });
  _cooldownBeforeNextRequest = 1;
}

FileLoaderRestartOnError::~FileLoaderRestartOnError() { _lifetime.Cancel(); }

engine::Task<LoadStatus> FileLoaderRestartOnError::Load(engine::CancellationToken token) {
  if (IsLoading()) return engine::FromResult(LoadStatus::InProgress);
  return LoadWhileError(token);
}

engine::Task<LoadStatus> FileLoaderRestartOnError::LoadWhileError(engine::CancellationToken token) {
  // Held in the coroutine itself, so it can still be read after the object is destroyed.
  auto lifetime = _lifetime.Token();
  for (;;) {
    co_await WaitForCooldown(_cooldownBeforeNextRequest, token);
    if (lifetime.IsCancellationRequested()) throw engine::OperationCanceledException();
    // Raised before the outcome is known: even when the first attempt succeeds after 1 second, the
    // next Load waits 2.
    UpCooldown();
    LoadStatus status = co_await _fileLoader->Load(token);
    if (lifetime.IsCancellationRequested()) throw engine::OperationCanceledException();
    if (status == LoadStatus::Success || status == LoadStatus::Cancel) co_return status;
  }
}

engine::Task<void> FileLoaderRestartOnError::WaitForCooldown(int32_t waitSeconds, engine::CancellationToken token) {
  auto lifetime = _lifetime.Token();
  // The owner going away ends the pause as a cancellation would.
  auto stop = engine::CancellationTokenSource::CreateLinked({token, lifetime});
  _isWaitingForCooldown = true;
  try {
    co_await engine::Delay(waitSeconds, stop.Token());
  } catch (...) {
    // After a caller's cancellation the flag must drop, or IsLoading would stay true; after
    // destruction there is no flag left to write.
    if (!lifetime.IsCancellationRequested()) _isWaitingForCooldown = false;
    throw;
  }
  _isWaitingForCooldown = false;
}

void FileLoaderRestartOnError::UpCooldown() {
  // With the cap at 32, a pause of 16 becomes 32, and 32 stays 32.
  _cooldownBeforeNextRequest = std::min(_cooldownBeforeNextRequest * 2, _maxCooldown);
}

}  // namespace app
