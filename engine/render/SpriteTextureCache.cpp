#include "engine/render/SpriteTextureCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Texture.h"

namespace engine {

SpriteTextureCache::~SpriteTextureCache() {
  for (auto& [id, entry] : _entries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SpriteTextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture) return nullptr;
  auto it = _entries.find(texture->Id());
  if (it != _entries.end()) return it->second.texture;
  // ARGB8888 is what both SDL backends blend fastest; the engine's RGBA bytes are converted once.
  int w = texture->Width(), h = texture->Height();
  SDL_Texture* made = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (made) {
    std::vector<uint8_t> converted(static_cast<size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, texture->Pixels().data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                      converted.data(), w * 4);
    SDL_UpdateTexture(made, nullptr, converted.data(), w * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  } else {
    Log::Error("Cannot make a " + std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
               " texture: " + SDL_GetError());
  }
  _entries[texture->Id()] = Entry{texture, made};
  return made;
}

void SpriteTextureCache::EvictDead() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.owner.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
