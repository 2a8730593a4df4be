#pragma once
#include <string>

namespace engine {

// One interface language. `code` is a BCP 47 tag as the content files write it ("en", "pt-BR").
struct Locale {
  std::string code;
  std::string name;      // display name in the language itself ("Deutsch")
  std::string fallback;  // explicit next locale to try, or empty for the code's parent

  bool IsEmpty() const { return code.empty(); }
  bool operator==(const Locale& other) const { return code == other.code; }
};

}  // namespace engine
