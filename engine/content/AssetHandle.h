#pragma once
#include <exception>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/AssetLoadOperation.h"
#include "engine/content/AsyncOperationStatus.h"
#include "engine/gfx/Sprite.h"

namespace engine {

template <class T>
class AssetHandle;

// A load of one sprite from the asset store. Copies share the load; releasing any copy releases it,
// and releasing again (through any copy) does nothing. Main thread only.
template <>
class AssetHandle<Sprite> {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<AssetLoadOperation> op) : _op(std::move(op)) {}
  // A handle that has already failed with `error` and holds nothing in the store.
  static AssetHandle Failed(const std::string& key, std::exception_ptr error);

  // True from the load until it is released.
  bool IsValid() const { return _op && !_op->released; }
  bool IsDone() const { return _op && _op->status != AsyncOperationStatus::None; }
  AsyncOperationStatus Status() const { return _op ? _op->status : AsyncOperationStatus::None; }
  // The sprite once Succeeded; null before, on failure, after release and for an empty handle.
  SpritePtr Result() const { return _op ? _op->result : nullptr; }
  // The failure once Failed: its message names the key.
  std::exception_ptr OperationException() const { return _op ? _op->error : nullptr; }
  const std::string& Key() const;
  // Completes with the sprite, or fails with OperationException(). The task of an empty or
  // released handle fails (waiters that began before the release still get the sprite).
  engine::Task<SpritePtr> Task() const;
  // The same as AssetStore::Main().Release(*this).
  void Release() const;

  bool operator==(const AssetHandle& other) const { return _op == other._op; }
  const std::shared_ptr<AssetLoadOperation>& Operation() const { return _op; }

 private:
  std::shared_ptr<AssetLoadOperation> _op;
};

using SpriteHandle = AssetHandle<Sprite>;

}  // namespace engine
