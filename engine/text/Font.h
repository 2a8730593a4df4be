#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/FontStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One TrueType face opened at one pixel size and style (SDL_ttf at 72 dpi: points == pixels).
// Obtain fonts through FontCache so every size is opened once. Main thread only: SDL_ttf is not
// thread-safe.
class Font {
 public:
  // Takes ownership of an opened face.
  Font(TTF_Font* handle, std::string path, int pixelSize, FontStyle style);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* Handle() const { return _handle; }
  const std::string& Path() const { return _path; }
  int PixelSize() const { return _pixelSize; }
  FontStyle Style() const { return _style; }

  int Height() const;    // ascent + descent: the height of one rendered line
  int Ascent() const;    // baseline to the top, positive
  int Descent() const;   // baseline to the bottom, positive
  int LineSkip() const;  // recommended distance between baselines

  // Advance width of a UTF-8 string on one line, kerning included.
  int MeasureWidth(std::string_view utf8) const;

 private:
  TTF_Font* _handle;
  std::string _path;
  int _pixelSize;
  FontStyle _style;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
