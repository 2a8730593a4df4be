#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// Writes a zip archive in memory: local headers, data, central directory and end record, names
// flagged as UTF-8, one fixed timestamp so the same input gives the same bytes.
class ZipWriter {
 public:
  enum class Method : uint16_t { Stored = 0, Deflate = 8 };

  // Deflate falls back to stored when it would not make the entry smaller.
  void AddFile(const std::string& name, const std::vector<uint8_t>& data, Method method = Method::Deflate);
  void AddFile(const std::string& name, const std::string& text, Method method = Method::Deflate);
  // A folder entry; a trailing '/' is added when missing.
  void AddDirectory(std::string name);

  std::vector<uint8_t> Finish() const;

 private:
  struct Entry {
    std::string name;
    Method method;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t size;
    uint32_t offset;
    bool directory;
  };
  void Append(const std::string& name, const std::vector<uint8_t>& stored, Method method, uint32_t crc,
              uint32_t size, bool directory);

  std::vector<uint8_t> _body;
  std::vector<Entry> _entries;
};

}  // namespace assetgen
