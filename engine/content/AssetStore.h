#pragma once
#include <cmath>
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
  // The same, with the picture shrunk (on the worker, by area averaging) to fit `maxPixels`, the
  // size it is shown at: a picture kept at full size for a small slot only costs memory. Loads of
  // one key at one size share; a zero side is free.
  template <class T>
  AssetHandle<T> LoadAssetAsync(const std::string& key, Vec2 maxPixels);

  // Gives up this handle's reference. Harmless on an empty, failed or already released handle;
  // before completion the reference goes when the load completes.
  void Release(const SpriteHandle& handle);

  // Diagnostics and tests; over the loads of `key` at every size.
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

  SpriteHandle LoadSprite(const std::string& key, int maxWidth, int maxHeight);
  void Complete(uint64_t generation, const std::string& entryName, const std::string& key, TexturePtr texture,
                std::exception_ptr error);
  void DropReference(const std::string& key);
  template <class Visit>
  void ForEachEntryOf(std::string_view key, Visit visit) const;

  std::map<std::string, Entry, std::less<>> _entries;
  Decoder _decoder;
  uint64_t _generation = 1;
};

template <>
inline AssetHandle<Sprite> AssetStore::LoadAssetAsync<Sprite>(const std::string& key) {
  return LoadSprite(key, 0, 0);
}

template <>
inline AssetHandle<Sprite> AssetStore::LoadAssetAsync<Sprite>(const std::string& key, Vec2 maxPixels) {
  // The exact size: a picture drawn at the size it has copies without a scaled intermediate.
  auto bound = [](float v) { return v > 0.0f ? static_cast<int>(std::lround(v)) : 0; };
  return LoadSprite(key, bound(maxPixels.x), bound(maxPixels.y));
}

}  // namespace engine
