#pragma once

namespace engine {

// Matches SDL_ttf's style bits so a style can be handed to TTF_SetFontStyle as is.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyle value, FontStyle flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace engine
