#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/LocaleCatalog.h"
#include "engine/content/LocalizedTable.h"

namespace engine {

// Everything the content folder holds for localisation: locales.json, strings/*.txt (string
// tables) and assets/*.txt (asset tables). Loading touches no engine state, so it runs on a worker.
class LocalizationDatabase {
 public:
  enum class Kind { Strings, Assets };

  // Reads `contentDir`. Every problem becomes one line in Errors(); what can be read is kept.
  static LocalizationDatabase Load(const std::filesystem::path& contentDir);

  const LocaleCatalog& Catalog() const { return _catalog; }
  const std::vector<std::string>& Errors() const { return _errors; }
  const LocalizedTable* FindTable(Kind kind, std::string_view name) const;
  const std::map<std::string, LocalizedTable, std::less<>>& Tables(Kind kind) const {
    return kind == Kind::Strings ? _strings : _assets;
  }

  struct Lookup {
    const std::string* value = nullptr;  // null: no locale of the chain has one
    std::string code;                    // the locale the value came from
    bool entryExists = false;
  };
  // The value for `code`, walking its fallback chain.
  Lookup Resolve(Kind kind, std::string_view table, std::string_view entry, std::string_view code) const;

  // Test and tooling hooks: build a database without files.
  void SetCatalog(LocaleCatalog catalog) { _catalog = std::move(catalog); }
  void AddTable(Kind kind, LocalizedTable table);

 private:
  void LoadTables(Kind kind, const std::filesystem::path& dir, const std::filesystem::path& contentDir);
  void ReportUnusedLocales(const LocalizedTable& table, const std::string& fileName);

  LocaleCatalog _catalog;
  std::map<std::string, LocalizedTable, std::less<>> _strings;
  std::map<std::string, LocalizedTable, std::less<>> _assets;
  std::vector<std::string> _errors;
};

}  // namespace engine
