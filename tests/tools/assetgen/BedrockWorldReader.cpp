#include "BedrockWorldReader.h"

#include <gtest/gtest.h>
#include <leveldb/db.h>

#include "NbtFields.h"

BedrockWorldReader::BedrockWorldReader(const std::filesystem::path& dbFolder) {
  leveldb::Options options;
  options.create_if_missing = false;
  leveldb::DB* db = nullptr;
  leveldb::Status status = leveldb::DB::Open(options, dbFolder.string(), &db);
  if (!status.ok()) ADD_FAILURE() << "the world database does not open: " << status.ToString();
  _db.reset(db);
}

BedrockWorldReader::~BedrockWorldReader() = default;

std::string BedrockWorldReader::ChunkKey(int32_t chunkX, int32_t chunkZ, uint8_t tag) {
  std::string key;
  for (int32_t v : {chunkX, chunkZ})
    for (int i = 0; i < 4; ++i) key.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  key.push_back(static_cast<char>(tag));
  return key;
}

std::optional<std::vector<uint8_t>> BedrockWorldReader::Get(const std::string& key) const {
  if (!_db) return std::nullopt;
  std::string value;
  if (!_db->Get(leveldb::ReadOptions(), key, &value).ok()) return std::nullopt;
  return std::vector<uint8_t>(value.begin(), value.end());
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> BedrockWorldReader::All() const {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> records;
  if (!_db) return records;
  std::unique_ptr<leveldb::Iterator> it(_db->NewIterator(leveldb::ReadOptions()));
  for (it->SeekToFirst(); it->Valid(); it->Next()) {
    const std::string value = it->value().ToString();
    records.emplace_back(it->key().ToString(), std::vector<uint8_t>(value.begin(), value.end()));
  }
  return records;
}

BedrockWorldReader::SubChunk BedrockWorldReader::Decode(int cx, int cy, int cz) const {
  SubChunk sub;
  auto record = Get(ChunkKey(cx, cz, 47) + static_cast<char>(static_cast<int8_t>(cy)));
  if (!record) return sub;  // air
  sub.bytes = std::move(*record);
  const std::vector<uint8_t>& b = sub.bytes;
  auto bad = [&](const char* what) {
    sub.error = what;
    return sub;
  };
  size_t at = 0;
  ByteCursor c(b, at);
  const uint8_t version = static_cast<uint8_t>(c.Number(1));
  const uint8_t layers = static_cast<uint8_t>(c.Number(1));
  if ((version != 8 && version != 9) || layers < 1) return bad("(bad sub-chunk header)");
  if (version == 9 && static_cast<int8_t>(c.Number(1)) != cy) return bad("(bad sub-chunk y index)");
  const uint8_t header = static_cast<uint8_t>(c.Number(1));
  sub.bits = header >> 1;
  if ((header & 1) != 0 || sub.bits < 1 || sub.bits > 16) return bad("(bad storage header)");
  const int perWord = 32 / sub.bits;
  const int words = (4096 + perWord - 1) / perWord;
  sub.wordsAt = at;
  if (!c.Has(static_cast<size_t>(words) * 4)) return bad("(bad: storage cut short)");
  at += static_cast<size_t>(words) * 4;
  const uint32_t paletteSize = static_cast<uint32_t>(c.Number(4));
  for (uint32_t i = 0; i < paletteSize; ++i) {
    std::map<std::string, std::string> fields;
    if (!ReadNbtCompound(b, at, fields)) return bad("(bad palette entry)");
    GameBlock block{fields["name"], {}};
    for (const auto& [key, value] : fields)
      if (key.rfind("states/", 0) == 0) block.states[key.substr(7)] = value;
    sub.palette.push_back(std::move(block));
  }
  return sub;
}

BedrockWorldReader::GameBlock BedrockWorldReader::BlockAt(int x, int y, int z) const {
  auto floorDiv = [](int a) { return a >= 0 ? a / 16 : -((-a + 15) / 16); };
  const int cx = floorDiv(x), cy = floorDiv(y), cz = floorDiv(z);
  // Each sub-chunk is read and its palette decoded once: tests sample hundreds of thousands of blocks.
  auto key = std::make_tuple(cx, cy, cz);
  auto it = _decoded.find(key);
  if (it == _decoded.end()) it = _decoded.emplace(key, Decode(cx, cy, cz)).first;
  const SubChunk& sub = it->second;
  if (!sub.error.empty()) return {sub.error, {}};
  if (sub.bytes.empty()) return {"minecraft:air", {}};
  const std::vector<uint8_t>& b = sub.bytes;
  const int perWord = 32 / sub.bits;
  const int lx = x - cx * 16, ly = y - cy * 16, lz = z - cz * 16;
  const int index = (lx * 16 + lz) * 16 + ly;
  const size_t wordAt = sub.wordsAt + static_cast<size_t>(index / perWord) * 4;
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(b[wordAt + static_cast<size_t>(i)]) << (8 * i);
  const uint32_t slot = (word >> ((index % perWord) * sub.bits)) & ((1u << sub.bits) - 1);
  if (slot >= sub.palette.size()) return {"(bad: index past the palette)", {}};
  return sub.palette[slot];
}
