#include "engine/render/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderWork.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

constexpr uint64_t kKeepFrames = 120;            // about two seconds of drawing
constexpr size_t kBudgetBytes = 48u << 20;        // rendered text beyond this goes, oldest first

}  // namespace

size_t TextTextureCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h ^= std::hash<std::string>()(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= static_cast<size_t>(k.size) * 31 + static_cast<size_t>(k.style);
  return h;
}

TextTextureCache::~TextTextureCache() {
  for (auto& [key, entry] : _entries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

void TextTextureCache::Keep(const std::string& text, const std::string& fontPath, int pixelSize, FontStyle style) {
  auto it = _entries.find(Key{text, fontPath, pixelSize, static_cast<int>(style)});
  if (it != _entries.end()) it->second.lastUsed = _frame;
}

const TextTextureCache::Entry& TextTextureCache::Get(const std::string& text, const std::string& fontPath,
                                                      int pixelSize, FontStyle style) {
  Key key{text, fontPath, pixelSize, static_cast<int>(style)};
  auto it = _entries.find(key);
  if (it != _entries.end()) {
    it->second.lastUsed = _frame;
    return it->second;
  }
  RenderWork::Scope work(RenderWork::Text);
  Entry entry;
  entry.lastUsed = _frame;
  FontPtr font = FontCache::Get(fontPath, pixelSize, style);
  if (font && !text.empty()) {
    TTF_Font* face = font->Sized();
    SDL_Surface* surface = face ? TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
      entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        _bytes += static_cast<size_t>(entry.width) * entry.height * 4;
      }
    } else {
      Log::Error("Cannot render text with " + fontPath + ": " + TTF_GetError());
    }
  }
  return _entries.emplace(std::move(key), entry).first->second;
}

void TextTextureCache::Prefetch(const std::string& text, const std::string& fontPath, int pixelSize, FontStyle style) {
  Key key{text, fontPath, pixelSize, static_cast<int>(style)};
  if (_entries.count(key) || !_prefetching.insert(key).second) return;
  _prefetch.push_back(std::move(key));
}

void TextTextureCache::MakePrefetched(std::chrono::steady_clock::time_point until) {
  size_t made = 0;
  while (made < _prefetch.size() && (made == 0 || std::chrono::steady_clock::now() < until)) {
    const Key& key = _prefetch[made++];
    Get(key.text, key.font, key.size, static_cast<FontStyle>(key.style));
    _prefetching.erase(key);
  }
  _prefetch.erase(_prefetch.begin(), _prefetch.begin() + static_cast<std::ptrdiff_t>(made));
}

void TextTextureCache::EndFrame() {
  ++_frame;
  auto drop = [&](auto it) {
    if (it->second.texture) {
      SDL_DestroyTexture(it->second.texture);
      _bytes -= static_cast<size_t>(it->second.width) * it->second.height * 4;
    }
    return _entries.erase(it);
  };
  for (auto it = _entries.begin(); it != _entries.end();) {
    it = _frame - it->second.lastUsed > kKeepFrames ? drop(it) : std::next(it);
  }
  if (_bytes <= kBudgetBytes) return;
  std::vector<std::pair<uint64_t, Key>> byAge;
  for (auto& [key, entry] : _entries) byAge.emplace_back(entry.lastUsed, key);
  std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [age, key] : byAge) {
    if (_bytes <= kBudgetBytes / 2 || age + 1 >= _frame) break;  // never what the last frame used
    drop(_entries.find(key));
  }
}

}  // namespace engine
