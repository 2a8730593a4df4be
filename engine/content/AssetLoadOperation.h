#pragma once
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/content/AsyncOperationStatus.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// The shared state behind one load of a sprite; every copy of its handle points here.
// Main thread only.
struct AssetLoadOperation {
  std::string key;
  std::string entry;  // the store's entry: the key, or the key and the size it is shrunk to
  AsyncOperationStatus status = AsyncOperationStatus::None;
  SpritePtr result;
  std::exception_ptr error;
  TaskCompletionSource<SpritePtr> completion;
  bool tracked = false;           // holds a reference in the store until released
  bool released = false;
  bool releaseWhenDone = false;   // released while still loading
  uint64_t generation = 0;        // the store's generation when the load began

  void Succeed(SpritePtr sprite) {
    status = AsyncOperationStatus::Succeeded;
    result = sprite;
    completion.TrySetResult(std::move(sprite));
  }
  void Fail(std::exception_ptr e) {
    status = AsyncOperationStatus::Failed;
    error = e;
    // The status already tells the owner; only someone who awaits should see the exception.
    completion.GetTask().MarkObserved();
    completion.TrySetException(std::move(e));
  }
  // After a release: drop what this load holds of the asset.
  void ForgetResult() {
    result.reset();
    completion = TaskCompletionSource<SpritePtr>();
    completion.TrySetException(std::make_exception_ptr(std::logic_error("The asset handle of \"" + key + "\" was released.")));
    completion.GetTask().MarkObserved();
  }
};

}  // namespace engine
