#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

// A named table of entries, each holding one value per locale code: a text in a string table,
// an asset address in an asset table. Keys and codes are compared byte for byte.
class LocalizedTable {
 public:
  LocalizedTable() = default;
  explicit LocalizedTable(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool HasEntry(std::string_view entry) const { return _entries.find(entry) != _entries.end(); }
  // The stored value, or null when the entry already has a value in that locale (the first one stays).
  std::string* Set(const std::string& entry, const std::string& code, std::string value);
  void AddEntry(const std::string& entry) { _entries[entry]; }
  // Null when the entry has no value in exactly that locale.
  const std::string* Find(std::string_view entry, std::string_view code) const;

  using Values = std::map<std::string, std::string, std::less<>>;  // code → value
  const std::map<std::string, Values, std::less<>>& Entries() const { return _entries; }

 private:
  std::string _name;
  std::map<std::string, Values, std::less<>> _entries;
};

}  // namespace engine
