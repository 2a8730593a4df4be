#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/FontFace.h"
#include "engine/text/FontStyle.h"

namespace engine {

// One TrueType face at one pixel size and style (SDL_ttf at 72 dpi: points == pixels). Fonts of one
// file and style share one opened face (FontFace), set to their size as each is used. Obtain fonts
// through FontCache. Main thread only: SDL_ttf is not thread-safe.
class Font {
 public:
  // `face` must be at `pixelSize` now: the line metrics are read from it once.
  Font(std::shared_ptr<FontFace> face, std::string path, int pixelSize, FontStyle style);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The shared face set to this font's size, for rendering; valid until another font of the same
  // face is used. Null (and `error` set) when the face cannot take the size.
  TTF_Font* Sized(std::string* error = nullptr) const { return _face->AtSize(_pixelSize, error); }
  // The opened face this font shares with the other sizes of its file and style.
  const FontFace* Face() const { return _face.get(); }
  const std::string& Path() const { return _path; }
  int PixelSize() const { return _pixelSize; }
  FontStyle Style() const { return _style; }

  int Height() const { return _height; }      // ascent + descent: the height of one rendered line
  int Ascent() const { return _ascent; }      // baseline to the top, positive
  int Descent() const { return _descent; }    // baseline to the bottom, positive
  int LineSkip() const { return _lineSkip; }  // recommended distance between baselines

  // Advance width of a UTF-8 string on one line, kerning included.
  int MeasureWidth(std::string_view utf8) const;

 private:
  std::shared_ptr<FontFace> _face;
  std::string _path;
  int _pixelSize;
  FontStyle _style;
  int _height = 0, _ascent = 0, _descent = 0, _lineSkip = 0;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
