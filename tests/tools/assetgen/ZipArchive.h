#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Reads a whole zip archive from memory with libzip, as an unpacker would: local headers checked
// against the central directory, every entry inflated and its CRC-32 checked. Any inconsistency
// is recorded in Errors() instead of thrown, so a test can show them all.
class ZipArchive {
 public:
  explicit ZipArchive(const std::vector<uint8_t>& bytes);

  const std::vector<std::string>& Errors() const { return _errors; }
  const std::map<std::string, std::vector<uint8_t>>& Files() const { return _files; }
  bool Has(const std::string& name) const { return _files.count(name) != 0; }
  std::string Text(const std::string& name) const;
  // Every entry's general-purpose flags had the UTF-8 name bit.
  bool AllNamesUtf8() const { return _allUtf8; }

 private:
  std::map<std::string, std::vector<uint8_t>> _files;
  std::vector<std::string> _errors;
  bool _allUtf8 = true;
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
