#pragma once
#include <string>
#include <string_view>

namespace engine {

// One interface language. `code` is a BCP 47 tag as the content files write it ("en", "pt-BR").
struct Locale {
  std::string code;
  std::string name;      // display name in the language itself ("Deutsch")
  std::string fallback;  // explicit next locale to try, or empty for the code's parent

  bool IsEmpty() const { return code.empty(); }
  bool operator==(const Locale& other) const { return code == other.code; }
};

// A BCP 47 tag as the content files write it: a two- or three-letter language, then
// dash-separated letters and digits ("en", "pt-BR"). Nothing else (no dots, no slashes) passes.
bool IsLocaleCode(std::string_view code);

}  // namespace engine
