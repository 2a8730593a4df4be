#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace leveldb {
class DB;
}

// Reads a world of the game back from its LevelDB folder: raw records by key, and blocks by
// world position, decoding the sub-chunk that holds them (palette storage, version 8 or 9).
class BedrockWorldReader {
 public:
  struct GameBlock {
    std::string name;
    std::map<std::string, std::string> states;  // numbers written in decimal
  };

  // Fails the calling test (ADD_FAILURE) when the folder does not open as a database.
  explicit BedrockWorldReader(const std::filesystem::path& dbFolder);
  ~BedrockWorldReader();
  bool Open() const { return _db != nullptr; }

  std::optional<std::vector<uint8_t>> Get(const std::string& key) const;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> All() const;
  // A missing sub-chunk reads as air; a malformed one gives a name starting with "(bad".
  GameBlock BlockAt(int x, int y, int z) const;

  static std::string ChunkKey(int32_t chunkX, int32_t chunkZ, uint8_t tag);

 private:
  struct SubChunk {
    std::vector<uint8_t> bytes;  // empty: no record, all air
    size_t wordsAt = 0;
    int bits = 0;
    std::vector<GameBlock> palette;
    std::string error;  // a "(bad ...)" name when the record does not decode
  };
  SubChunk Decode(int chunkX, int chunkY, int chunkZ) const;

  std::unique_ptr<leveldb::DB> _db;
  mutable std::map<std::tuple<int, int, int>, SubChunk> _decoded;
};
