#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <string>

namespace engine {

Font::Font(std::shared_ptr<FontFace> face, std::string path, int pixelSize, FontStyle style)
    : _face(std::move(face)), _path(std::move(path)), _pixelSize(pixelSize), _style(style) {
  if (TTF_Font* handle = Sized()) {
    _height = TTF_FontHeight(handle);
    _ascent = TTF_FontAscent(handle);
    _descent = -TTF_FontDescent(handle);
    _lineSkip = TTF_FontLineSkip(handle);
  }
}

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  TTF_Font* handle = Sized();
  if (!handle) return 0;
  std::string text(utf8);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(handle, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace engine
