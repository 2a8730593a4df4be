#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/content/AssetHandle.h"

namespace app {

// Waits for an icon's load under `token`: the sprite, or null after logging "Failed to load icon
// sprite: ..." when the load failed. Cancellation is passed on to the caller.
engine::Task<engine::SpritePtr> AwaitIconSprite(engine::SpriteHandle handle, engine::CancellationToken token);

}  // namespace app
