#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

TextPainter::TextPainter(std::filesystem::path fontDir) : _fontDir(std::move(fontDir)) {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

TextPainter::~TextPainter() {
  for (auto& [key, font] : _fonts) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* TextPainter::Font(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = _fonts.find(key);
  if (it != _fonts.end()) return it->second;
  std::filesystem::path file = _fontDir / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
  if (font == nullptr) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
  _fonts.emplace(key, font);
  return font;
}

int TextPainter::Measure(const std::string& text, int size, bool bold) {
  int w = 0, h = 0;
  if (text.empty()) return 0;
  TTF_SizeUTF8(Font(size, bold), text.c_str(), &w, &h);
  return w;
}

int TextPainter::Draw(Image& target, const std::string& text, int x, int y, const Style& style) {
  if (text.empty()) return 0;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(Font(style.size, style.bold), text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
  int w = rgba->w;
  int left = style.align == Align::Left ? x : style.align == Align::Centre ? x - w / 2 : x - w;
  auto blit = [&](int ox, int oy, Rgba colour) {
    for (int py = 0; py < rgba->h; ++py) {
      const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + py * rgba->pitch;
      for (int px = 0; px < w; ++px) {
        uint8_t a = row[px * 4 + 3];
        if (a) target.Blend(left + px + ox, y + py + oy, colour, static_cast<float>(a) / 255.0f);
      }
    }
  };
  if (style.shadow) {
    int d = std::max(1, style.size / 12);
    Rgba shade{static_cast<uint8_t>(style.colour.r / 4), static_cast<uint8_t>(style.colour.g / 4),
               static_cast<uint8_t>(style.colour.b / 4), style.colour.a};
    blit(d, d, shade);
  }
  blit(0, 0, style.colour);
  SDL_FreeSurface(rgba);
  return w;
}

}  // namespace assetgen
