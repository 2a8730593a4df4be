#include "engine/content/AssetStore.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/content/DecodeWorker.h"
#include "engine/core/Paths.h"
#include "engine/gfx/ImageDecoder.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

// Keys name files under the assets folder; a key must not reach outside it.
bool IsSafeKey(const std::string& key) {
  if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos || key.find('\0') != std::string::npos)
    return false;
  std::filesystem::path path(key);
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

std::exception_ptr LoadError(const std::string& key, const std::string& reason) {
  return std::make_exception_ptr(std::runtime_error("Cannot load asset \"" + key + "\": " + reason));
}

}  // namespace

AssetStore& AssetStore::Main() {
  static AssetStore* store = [] {
    static AssetStore instance;
    ProcessState::Register([] { instance.Reset(); });
    return &instance;
  }();
  return *store;
}

void AssetStore::SetDecoder(Decoder decoder) { _decoder = std::move(decoder); }

void AssetStore::Reset() {
  ++_generation;
  _entries.clear();
  _decoder = nullptr;
}

SpriteHandle AssetStore::LoadSprite(const std::string& key) {
  if (!IsSafeKey(key)) return SpriteHandle::Failed(key, LoadError(key, "the key is not a path inside the assets folder"));

  auto op = std::make_shared<AssetLoadOperation>();
  op->key = key;
  op->tracked = true;
  op->generation = _generation;

  auto found = _entries.find(key);
  if (found == _entries.end()) {
    found = _entries.emplace(key, Entry{}).first;
    Decoder decoder = _decoder ? _decoder : Decoder([](const std::filesystem::path& p) { return DecodeImageFile(p); });
    std::filesystem::path file = Paths::AssetsDir() / std::filesystem::path(key);
    DecodeWorker::Main().Submit([this, generation = _generation, key, file, decoder = std::move(decoder)] {
      TexturePtr texture;
      std::exception_ptr error;
      std::error_code ec;
      if (!std::filesystem::is_regular_file(file, ec)) {
        error = LoadError(key, "no such file " + file.string());
      } else {
        try {
          texture = decoder(file);
          if (!texture) error = LoadError(key, "the decoder returned no texture");
        } catch (const std::exception& e) {
          error = LoadError(key, e.what());
        }
      }
      Scheduler::Main().Post([this, generation, key, texture = std::move(texture), error]() mutable {
        Complete(generation, key, std::move(texture), error);
      });
    });
  }
  Entry& entry = found->second;
  ++entry.references;
  if (entry.done) {
    op->Succeed(entry.sprite);
  } else {
    entry.waiting.push_back(op);
  }
  return SpriteHandle(std::move(op));
}

void AssetStore::Complete(uint64_t generation, const std::string& key, TexturePtr texture, std::exception_ptr error) {
  if (generation != _generation) return;  // the store was reset meanwhile
  auto found = _entries.find(key);
  if (found == _entries.end()) return;
  Entry& entry = found->second;
  auto waiting = std::move(entry.waiting);
  entry.waiting.clear();

  // Settle the bookkeeping first: completing resumes waiters inline, and they may load or release.
  SpritePtr sprite;
  if (error) {
    _entries.erase(found);  // a failed key holds nothing; a later load tries the file again
  } else {
    sprite = std::make_shared<Sprite>();
    sprite->rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    sprite->texture = std::move(texture);
    sprite->key = key;
    entry.done = true;
    entry.sprite = sprite;
    for (auto& op : waiting)
      if (op->releaseWhenDone) --entry.references;
    if (entry.references <= 0) _entries.erase(found);
  }
  for (auto& op : waiting) {
    if (error) op->Fail(error);
    else op->Succeed(sprite);
    if (op->releaseWhenDone) op->ForgetResult();
  }
}

void AssetStore::Release(const SpriteHandle& handle) {
  const auto& op = handle.Operation();
  if (!op || !op->tracked || op->released) return;
  op->released = true;
  if (op->status == AsyncOperationStatus::None) {
    // Waiters still get the sprite; the reference goes when the load lands.
    op->releaseWhenDone = true;
    return;
  }
  op->ForgetResult();  // copies of the handle must not keep the texture alive
  if (op->generation == _generation && op->status == AsyncOperationStatus::Succeeded) DropReference(op->key);
}

void AssetStore::DropReference(const std::string& key) {
  auto found = _entries.find(key);
  if (found == _entries.end()) return;
  if (--found->second.references <= 0) _entries.erase(found);
}

int AssetStore::ReferenceCount(std::string_view key) const {
  auto found = _entries.find(key);
  return found == _entries.end() ? 0 : found->second.references;
}

bool AssetStore::IsLoaded(std::string_view key) const {
  auto found = _entries.find(key);
  return found != _entries.end() && found->second.done;
}

size_t AssetStore::LoadedCount() const {
  size_t count = 0;
  for (const auto& [key, entry] : _entries)
    if (entry.done) ++count;
  return count;
}

}  // namespace engine
