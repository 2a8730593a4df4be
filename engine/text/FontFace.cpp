#include "engine/text/FontFace.h"

#include <SDL_ttf.h>

namespace engine {

FontFace::FontFace(TTF_Font* handle, int pixelSize) : _handle(handle), _pixelSize(pixelSize) {}

FontFace::~FontFace() {
  if (_handle && TTF_WasInit()) TTF_CloseFont(_handle);
}

TTF_Font* FontFace::AtSize(int pixelSize, std::string* error) {
  if (pixelSize == _pixelSize) return _handle;
  // A new size drops the face's cached glyphs and metrics and makes them again for that size, so
  // what it measures and draws is what a face opened at that size would give.
  if (TTF_SetFontSize(_handle, pixelSize) != 0) {
    if (error) *error = TTF_GetError();
    _pixelSize = 0;  // unknown now: the next use sets its size again
    return nullptr;
  }
  _pixelSize = pixelSize;
  ++_switches;
  return _handle;
}

}  // namespace engine
