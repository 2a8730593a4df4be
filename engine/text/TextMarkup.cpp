#include "engine/text/TextMarkup.h"

#include <cctype>

namespace engine {

namespace {

std::optional<Color> ParseHexColor(std::string_view v) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (v.empty() || v.front() != '#') return std::nullopt;
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < v.size() / 2; ++i) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = v[i * 2 + k];
      int d;
      if (ch >= '0' && ch <= '9') d = ch - '0';
      else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
      else return std::nullopt;
      value = value * 16 + d;
    }
    c[i] = static_cast<float>(value) / 255.0f;
  }
  return Color(c[0], c[1], c[2], c[3]);
}

std::optional<std::string> ParseLinkTarget(std::string_view v) {
  if (v.empty()) return std::nullopt;
  if (v.front() == '"' || v.front() == '\'') {
    if (v.size() < 2 || v.back() != v.front()) return std::nullopt;
    return std::string(v.substr(1, v.size() - 2));
  }
  return std::string(v);
}

struct State {
  FontStyle style;
  std::optional<Color> color;
  int link = -1;
};

}  // namespace

TextMarkup TextMarkup::Parse(std::string_view source, FontStyle baseStyle) {
  TextMarkup out;
  std::vector<State> stack{{baseStyle, std::nullopt, -1}};
  // Which tag opened each pushed state, so a closing tag only pops its own kind.
  std::vector<std::string> openTags;
  std::string pending;

  auto flush = [&] {
    if (pending.empty()) return;
    const State& s = stack.back();
    if (!out.spans.empty()) {
      TextSpan& last = out.spans.back();
      if (last.style == s.style && last.color == s.color && last.link == s.link) {
        last.text += pending;
        pending.clear();
        return;
      }
    }
    out.spans.push_back({pending, s.style, s.color, s.link});
    pending.clear();
  };
  auto push = [&](const std::string& tag, State s) {
    flush();
    stack.push_back(s);
    openTags.push_back(tag);
  };
  auto pop = [&](const std::string& tag) {
    for (size_t i = openTags.size(); i-- > 0;) {
      if (openTags[i] == tag) {
        flush();
        stack.resize(i + 1);
        openTags.resize(i);
        return true;
      }
    }
    return false;
  };

  size_t i = 0;
  while (i < source.size()) {
    char ch = source[i];
    if (ch == '<') {
      size_t close = source.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = source.substr(i + 1, close - i - 1);
        bool handled = false;
        State next = stack.back();
        if (tag == "b") {
          next.style = next.style | FontStyle::Bold;
          push("b", next);
          handled = true;
        } else if (tag == "i") {
          next.style = next.style | FontStyle::Italic;
          push("i", next);
          handled = true;
        } else if (tag.rfind("color=", 0) == 0) {
          if (auto c = ParseHexColor(tag.substr(6))) {
            next.color = c;
            push("color", next);
            handled = true;
          }
        } else if (tag.rfind("link=", 0) == 0) {
          if (auto target = ParseLinkTarget(tag.substr(5))) {
            next.link = static_cast<int>(out.links.size());
            out.links.push_back(*target);
            push("link", next);
            handled = true;
          }
        } else if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/link") {
          handled = pop(std::string(tag.substr(1)));
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    pending += ch;
    ++i;
  }
  flush();
  return out;
}

std::string TextMarkup::PlainText() const {
  std::string s;
  for (auto& span : spans) s += span.text;
  return s;
}

}  // namespace engine
