#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

Font::Font(TTF_Font* handle, std::string path, int pixelSize, FontStyle style)
    : _handle(handle), _path(std::move(path)), _pixelSize(pixelSize), _style(style) {
  TTF_SetFontStyle(_handle, static_cast<int>(style));
}

Font::~Font() {
  if (_handle && TTF_WasInit()) TTF_CloseFont(_handle);
}

int Font::Height() const { return TTF_FontHeight(_handle); }
int Font::Ascent() const { return TTF_FontAscent(_handle); }
int Font::Descent() const { return -TTF_FontDescent(_handle); }
int Font::LineSkip() const { return TTF_FontLineSkip(_handle); }

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  std::string text(utf8);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(_handle, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace engine
