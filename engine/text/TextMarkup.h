#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/text/FontStyle.h"

namespace engine {

// A stretch of text with one look. `link` indexes TextMarkup::links, -1 outside any link.
struct TextSpan {
  std::string text;
  FontStyle style = FontStyle::Normal;
  std::optional<Color> color;
  int link = -1;
};

// Rich-text markup as the app's texts use it: <link="ID">…</link> (also <link=ID> and <link='ID'>),
// <b>…</b>, <i>…</i>, <color=#RRGGBB[AA]>…</color>. Anything else that looks like a tag stays literal
// text, so a stray '<' in a translation shows as written; an opening tag that is never closed runs to
// the end of the text.
class TextMarkup {
 public:
  static TextMarkup Parse(std::string_view source, FontStyle baseStyle = FontStyle::Normal);
  // The source without its tags.
  std::string PlainText() const;

  std::vector<TextSpan> spans;
  std::vector<std::string> links;  // link ids in order of appearance
};

}  // namespace engine
