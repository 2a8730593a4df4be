/*
 * Awaits a sprite load and turns a failure into a logged null.
 */
#include "app/widgets/IconSpriteAwaiter.h"

#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/Log.h"

namespace app {

engine::Task<engine::SpritePtr> AwaitIconSprite(engine::SpriteHandle handle, engine::CancellationToken token) {
  std::string failure;
  try {
    co_return co_await engine::WithCancellation(handle.Task(), token);
  } catch (const engine::OperationCanceledException&) {
    // Caught ahead of the general handler, so a cancellation is not logged as a failed load.
    throw;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  engine::Log::Error("Failed to load icon sprite: " + failure);
  co_return nullptr;
}

}  // namespace app
