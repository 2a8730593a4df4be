#pragma once
#include <string>

namespace app {

// UTF-8 <-> UTF-16 code units. Invalid UTF-8 throws std::runtime_error with a description.
std::u16string Utf8ToUtf16(const std::string& text);
std::string Utf16ToUtf8(const std::u16string& text);

}  // namespace app
