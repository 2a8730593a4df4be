#include "engine/content/AssetHandle.h"

#include <stdexcept>

#include "engine/content/AssetStore.h"

namespace engine {

AssetHandle<Sprite> AssetHandle<Sprite>::Failed(const std::string& key, std::exception_ptr error) {
  auto op = std::make_shared<AssetLoadOperation>();
  op->key = key;
  op->Fail(std::move(error));
  return AssetHandle(std::move(op));
}

const std::string& AssetHandle<Sprite>::Key() const {
  static const std::string empty;
  return _op ? _op->key : empty;
}

engine::Task<SpritePtr> AssetHandle<Sprite>::Task() const {
  if (!_op) return FromException<SpritePtr>(std::make_exception_ptr(std::logic_error("The asset handle is empty.")));
  return _op->completion.GetTask();
}

void AssetHandle<Sprite>::Release() const { AssetStore::Main().Release(*this); }

}  // namespace engine
