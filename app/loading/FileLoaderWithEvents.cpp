/*
 * Wraps a loader and raises events around each load it starts, forwarding progress in between. A
 * call made while the inner loader is busy returns InProgress and raises no start or end event.
 * Listeners may destroy the wrapper, so the lifetime token is checked after each event or wait
 * that is followed by more member access.
 */
#include "app/loading/FileLoaderWithEvents.h"

namespace app {

FileLoaderWithEvents::FileLoaderWithEvents(std::unique_ptr<IFileLoader> fileLoader)
    : _fileLoader(std::move(fileLoader)) {
  _fileLoader->OnProgressUpdate().Add([this](float progress) { _onProgressUpdate.Invoke(progress); });
}

FileLoaderWithEvents::~FileLoaderWithEvents() { _lifetime.Cancel(); }

engine::Task<LoadStatus> FileLoaderWithEvents::Load(engine::CancellationToken token) {
  if (IsLoading()) return engine::FromResult(LoadStatus::InProgress);
  return LoadAndAnnounce(token);
}

engine::Task<LoadStatus> FileLoaderWithEvents::LoadAndAnnounce(engine::CancellationToken token) {
  auto lifetime = _lifetime.Token();
  _onLoadingStart.Invoke();
  if (lifetime.IsCancellationRequested()) co_return LoadStatus::Cancel;  // a listener destroyed us
  LoadStatus status = co_await _fileLoader->Load(token);
  // Nobody is left to announce to once this wrapper is gone.
  if (lifetime.IsCancellationRequested()) co_return status;
  // Success raises its own event first and then the general end event; other statuses raise only
  // the latter.
  if (status == LoadStatus::Success) {
    _onSuccessLoadEnd.Invoke();
    if (lifetime.IsCancellationRequested()) co_return status;
  }
  _onLoadEnd.Invoke(status);
  co_return status;
}

}  // namespace app
