#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "Image.h"

struct _TTF_Font;

namespace assetgen {

// Draws UTF-8 text with the DejaVu fonts through SDL_ttf. Holds one SDL_ttf initialisation for
// its lifetime.
class TextPainter {
 public:
  enum class Align { Left, Centre, Right };
  struct Style {
    int size = 24;
    Rgba colour = MakeRgba(0xFFFFFF);
    bool bold = false;
    Align align = Align::Left;
    bool shadow = false;  // the game's hard drop shadow, one pixel per 12 of size
  };

  // Throws std::runtime_error when a font cannot be opened.
  explicit TextPainter(std::filesystem::path fontDir);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // (x, y) is the top of the line at the aligned edge. Returns the width drawn.
  int Draw(Image& target, const std::string& text, int x, int y, const Style& style);
  int Measure(const std::string& text, int size, bool bold);

 private:
  _TTF_Font* Font(int size, bool bold);

  std::filesystem::path _fontDir;
  std::map<std::pair<int, bool>, _TTF_Font*> _fonts;
};

}  // namespace assetgen
