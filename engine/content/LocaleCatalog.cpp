#include "engine/content/LocaleCatalog.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool SameTag(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

std::string_view LanguageOf(std::string_view tag) { return tag.substr(0, tag.find('-')); }

int LineOfOffset(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

bool IsLocaleCode(std::string_view s) {
  size_t language = 0;
  while (language < s.size() && std::isalpha(static_cast<unsigned char>(s[language]))) ++language;
  if (language < 2 || language > 3) return false;
  if (language == s.size()) return true;
  if (s[language] != '-' || s.back() == '-') return false;
  for (char c : s.substr(language))
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
  return true;
}

LocaleCatalog LocaleCatalog::EnglishOnly() { return LocaleCatalog({Locale{"en", "English", ""}}, "en"); }

LocaleCatalog::LocaleCatalog(std::vector<Locale> locales, std::string defaultCode)
    : _locales(std::move(locales)), _defaultCode(std::move(defaultCode)) {
  if (_defaultCode.empty() && !_locales.empty()) _defaultCode = _locales.front().code;
}

LocaleCatalog LocaleCatalog::Parse(std::string_view json, const std::string& fileName,
                                   std::vector<std::string>& errors) {
  const LocaleCatalog englishOnly = EnglishOnly();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    errors.push_back(fileName + ", line " + std::to_string(LineOfOffset(json, e.byte == 0 ? 0 : e.byte - 1)) +
                     ": not valid JSON (" + e.what() + ")");
    return englishOnly;
  } catch (const nlohmann::json::exception& e) {  // a number too large for a double, ...
    errors.push_back(fileName + ": not valid JSON (" + e.what() + ")");
    return englishOnly;
  }
  if (!doc.is_object() || !doc.contains("locales") || !doc["locales"].is_array()) {
    errors.push_back(fileName + ", line 1: expected an object with a \"locales\" list");
    return englishOnly;
  }
  std::vector<Locale> locales;
  int index = 0;
  for (const auto& item : doc["locales"]) {
    ++index;
    auto text = [&](const char* key) {
      return item.is_object() && item.contains(key) && item[key].is_string() ? item[key].get<std::string>()
                                                                              : std::string();
    };
    Locale locale{text("code"), text("name"), text("fallback")};
    if (locale.code.empty()) {
      errors.push_back(fileName + ": locale #" + std::to_string(index) + " has no \"code\"");
      continue;
    }
    // Codes end up in preference values and asset addresses: only real tags are taken.
    if (!IsLocaleCode(locale.code)) {
      errors.push_back(fileName + ": locale #" + std::to_string(index) + " has \"" + locale.code +
                       "\" as its code, which is not a locale code such as \"en\" or \"pt-BR\"");
      continue;
    }
    bool duplicate = std::any_of(locales.begin(), locales.end(), [&](const Locale& l) { return SameTag(l.code, locale.code); });
    if (duplicate) {
      errors.push_back(fileName + ": locale \"" + locale.code + "\" is listed twice");
      continue;
    }
    if (locale.name.empty()) locale.name = locale.code;
    locales.push_back(std::move(locale));
  }
  if (locales.empty()) {
    errors.push_back(fileName + ": no usable locale");
    return englishOnly;
  }
  std::string defaultCode = doc.contains("default") && doc["default"].is_string() ? doc["default"].get<std::string>() : "";
  LocaleCatalog catalog(std::move(locales), "");
  if (!defaultCode.empty()) {
    if (const Locale* found = catalog.Find(defaultCode)) catalog._defaultCode = found->code;
    else errors.push_back(fileName + ": default locale \"" + defaultCode + "\" is not in the list");
  }
  return catalog;
}

const Locale* LocaleCatalog::Find(std::string_view code) const {
  for (const auto& locale : _locales)
    if (SameTag(locale.code, code)) return &locale;
  return nullptr;
}

int LocaleCatalog::IndexOf(std::string_view code) const {
  for (size_t i = 0; i < _locales.size(); ++i)
    if (SameTag(_locales[i].code, code)) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> LocaleCatalog::FallbackChain(std::string_view code) const {
  std::vector<std::string> chain;
  auto add = [&](std::string_view c) {
    if (c.empty()) return false;
    for (const auto& existing : chain)
      if (SameTag(existing, c)) return false;  // also ends explicit fallback cycles
    chain.emplace_back(c);
    return true;
  };
  std::string current(code);
  while (add(current)) {
    const Locale* locale = Find(current);
    if (locale && !locale->fallback.empty()) {
      current = locale->fallback;
    } else {
      auto dash = current.rfind('-');
      if (dash == std::string::npos) break;
      current.resize(dash);
    }
  }
  add(_defaultCode);
  return chain;
}

std::string LocaleCatalog::MatchPosixLocale(std::string_view posix) const {
  // "pt_BR.UTF-8@euro" → language "pt", region "BR".
  std::string_view name = posix.substr(0, posix.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  std::string tag(name);
  std::replace(tag.begin(), tag.end(), '_', '-');
  if (const Locale* exact = Find(tag)) return exact->code;
  std::string_view language = LanguageOf(tag);
  if (const Locale* parent = Find(language)) return parent->code;
  for (const auto& locale : _locales)
    if (SameTag(LanguageOf(locale.code), language)) return locale.code;
  return {};
}

}  // namespace engine
