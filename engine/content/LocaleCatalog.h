#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Locale.h"

namespace engine {

// The available locales in display order, and the rules that pick a text when one is missing.
class LocaleCatalog {
 public:
  LocaleCatalog() = default;
  LocaleCatalog(std::vector<Locale> locales, std::string defaultCode);

  // Reads locales.json. Problems go to `errors` as "<fileName>, line N: ..."; a file that cannot be
  // used at all yields a catalogue of English alone so the app still starts.
  static LocaleCatalog EnglishOnly();
  static LocaleCatalog Parse(std::string_view json, const std::string& fileName, std::vector<std::string>& errors);

  const std::vector<Locale>& Locales() const { return _locales; }
  const std::string& DefaultCode() const { return _defaultCode; }
  const Locale* Find(std::string_view code) const;
  int IndexOf(std::string_view code) const;  // -1 when not available

  // The codes to try for `code`, best first: the code itself, its explicit fallback or else its
  // parent tags ("pt-BR" → "pt"), and last the default locale. Codes need not be available.
  std::vector<std::string> FallbackChain(std::string_view code) const;

  // Maps a POSIX locale name ("pt_BR.UTF-8", "de_DE@euro", "fr") to the nearest available locale:
  // exact tag, then its language alone, then any locale of the same language. Empty when none fits.
  std::string MatchPosixLocale(std::string_view posix) const;

 private:
  std::vector<Locale> _locales;
  std::string _defaultCode;
};

}  // namespace engine
