#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Loads sprites by address key: the key is a path relative to the packaged-assets folder, compared
// byte for byte (keys hold Cyrillic folder names). Loads of one key share one decoded texture and
// count references; the last release drops it. Decoding runs on the DecodeWorker, and completion
// comes back on the main thread through the scheduler. Main thread only.
class AssetStore {
 public:
  using Decoder = std::function<TexturePtr(const std::filesystem::path&)>;

  static AssetStore& Main();

  // Starts a load (or joins the one running for `key`). A missing, undecodable or unsafe key
  // (absolute, or with a ".." step) fails the handle with an exception naming the key.
  template <class T>
  AssetHandle<T> LoadAssetAsync(const std::string& key);

  // Gives up this handle's reference. Harmless on an empty, failed or already released handle;
  // before completion the reference goes when the load completes.
  void Release(const SpriteHandle& handle);

  // Diagnostics and tests.
  int ReferenceCount(std::string_view key) const;  // 0 when not loaded
  bool IsLoaded(std::string_view key) const;
  size_t LoadedCount() const;

  // Replaces the decoder (default: DecodeImageFile). It runs on the worker thread.
  void SetDecoder(Decoder decoder);
  // Forgets every load; results still on their way are dropped. Restores the default decoder.
  void Reset();

 private:
  struct Entry {
    int references = 0;
    bool done = false;
    SpritePtr sprite;
    std::vector<std::shared_ptr<AssetLoadOperation>> waiting;
  };

  SpriteHandle LoadSprite(const std::string& key);
  void Complete(uint64_t generation, const std::string& key, TexturePtr texture, std::exception_ptr error);
  void DropReference(const std::string& key);

  std::map<std::string, Entry, std::less<>> _entries;
  Decoder _decoder;
  uint64_t _generation = 1;
};

template <>
inline AssetHandle<Sprite> AssetStore::LoadAssetAsync<Sprite>(const std::string& key) {
  return LoadSprite(key);
}

}  // namespace engine
