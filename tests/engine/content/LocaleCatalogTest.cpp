/*
 * Covers the list of languages and the ways a language code is matched against it. The catalogs
 * are built directly or parsed from JSON text, with no files involved. A lookup goes from the
 * precise code to shorter ones and then to the default, while system locale names are reduced to
 * the nearest listed code. Parsing collects its problems in a vector and still returns a catalog.
 */
#include <gtest/gtest.h>

#include "engine/content/LocaleCatalog.h"

using namespace engine;

namespace {

LocaleCatalog SixLocales() {
  return LocaleCatalog({{"en", "English", ""}, {"ru", "Русский", ""}, {"de", "Deutsch", ""}, {"es", "Español", ""},
                        {"pt-BR", "Português (Brasil)", ""}, {"fr", "Français", ""}},
                       "en");
}

}  // namespace

TEST(LocaleCatalog, FallbackChains) {
  // The third field names an explicit fallback. "a" and "b" name each other, so following them
  // without remembering visited codes would never end.
  LocaleCatalog catalog({{"en", "English", ""}, {"pt-BR", "Português", ""}, {"gl", "Galego", "es"},
                         {"a", "", "b"}, {"b", "", "a"}},
                        "en");
  using Chain = std::vector<std::string>;
  EXPECT_EQ(catalog.FallbackChain("pt-BR"), (Chain{"pt-BR", "pt", "en"}));
  EXPECT_EQ(catalog.FallbackChain("en"), (Chain{"en"}));
  // The code need not be listed: it loses one part from the right at each step, and the default
  // "en" closes the chain.
  EXPECT_EQ(catalog.FallbackChain("zh-Hant-TW"), (Chain{"zh-Hant-TW", "zh-Hant", "zh", "en"}));
  EXPECT_EQ(catalog.FallbackChain("gl"), (Chain{"gl", "es", "en"}));
  EXPECT_EQ(catalog.FallbackChain("a"), (Chain{"a", "b", "en"})) << "a fallback cycle ends";
}

TEST(LocaleCatalog, SystemLocaleNamesMapToTheNearestAvailableLocale) {
  const LocaleCatalog catalog = SixLocales();
  // Encoding and modifier play no part in the match. "pt_PT" has no entry of its own and takes the
  // listed Portuguese, while an empty result means that no language fits.
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt-BR"}, {"pt_PT.UTF-8", "pt-BR"}, {"pt", "pt-BR"},     {"de_DE", "de"},
      {"de_AT@euro", "de"},     {"ru_RU.KOI8-R", "ru"},   {"fr_CA.utf8", "fr"}, {"en_US.UTF-8", "en"},
      {"es_MX", "es"},          {"ja_JP.UTF-8", ""},      {"C.UTF-8", ""},      {"POSIX", ""},
      {"", ""},
  };
  for (const auto& [posix, expected] : cases) EXPECT_EQ(catalog.MatchPosixLocale(posix), expected) << posix;
}

TEST(LocaleCatalog, ParseReportsProblemsAndKeepsTheUsableLocales) {
  std::vector<std::string> errors;
  auto catalog = LocaleCatalog::Parse(R"({"default": "de", "locales": [
      {"code": "en", "name": "English"}, {"name": "No code"}, {"code": "EN"}, {"code": "fr"}]})",
                                      "locales.json", errors);
  std::vector<std::string> codes;
  for (auto& l : catalog.Locales()) codes.push_back(l.code);
  // "EN" counts as a repeat of "en", so codes are compared without regard to case.
  EXPECT_EQ(codes, (std::vector<std::string>{"en", "fr"}));
  EXPECT_EQ(catalog.Find("fr")->name, "fr") << "a missing name shows the code";
  EXPECT_EQ(catalog.DefaultCode(), "en") << "an unknown default falls back to the first locale";
  EXPECT_EQ(errors.size(), 3u);  // no code, listed twice, unknown default
}

TEST(LocaleCatalog, ParseRefusesWhatIsNoLocaleAndNumbersBeyondADouble) {
  struct Case {
    const char* json;
    std::vector<std::string> codes;
    const char* error;
  };
  // 1e400 is beyond the largest double, about 1.8e308, so it is reported as invalid JSON and "fr"
  // is not listed.
  const Case cases[] = {
      {R"({"locales": [{"code": "en"}, {"code": "../../x"}, {"code": "de/../fr"}, {"code": "pt-BR"}]})",
       {"en", "pt-BR"}, "\"../../x\" as its code, which is not a locale code"},
      {R"({"locales": [{"code": "en", "x": 1e400}, {"code": "fr"}]})", {"en"}, "locales.json: not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> errors;
    auto catalog = LocaleCatalog::Parse(c.json, "locales.json", errors);
    std::vector<std::string> codes;
    for (auto& l : catalog.Locales()) codes.push_back(l.code);
    EXPECT_EQ(codes, c.codes);
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
  }
}
