/*
 * Reads a Bedrock world's LevelDB database so that tests can look at raw records or at a single
 * block. BlockAt turns a position into a sub-chunk key, fetches the record, then walks its header,
 * packed indices and NBT palette in that order. The read position is one variable passed by
 * reference, so each parsing step starts where the last one stopped. A damaged record gives a
 * block whose name is a message in brackets; a record that can't be found gives air.
 */
#include "BedrockWorldReader.h"

#include <gtest/gtest.h>
#include <leveldb/db.h>

namespace {

// Little-endian reader over bytes it doesn't own; both the bytes and the position must outlive it.
// A failure sticks: once a read runs past the end, later reads give 0 or an empty string, so a
// caller may check Ok() once after several reads.
class Cursor {
 public:
  Cursor(const std::vector<uint8_t>& b, size_t& at) : _b(b), _at(at) {}
  bool Has(size_t n) const { return _ok && _at + n <= _b.size(); }
  uint64_t Number(int bytes) {
    if (!Has(static_cast<size_t>(bytes))) {
      _ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(_b[_at + static_cast<size_t>(i)]) << (8 * i);
    _at += static_cast<size_t>(bytes);
    return v;
  }
  // A two-byte length comes first, then that many bytes of text.
  std::string String() {
    const size_t n = static_cast<size_t>(Number(2));
    if (!Has(n)) {
      _ok = false;
      return {};
    }
    std::string s(_b.begin() + static_cast<long>(_at), _b.begin() + static_cast<long>(_at + n));
    _at += n;
    return s;
  }
  bool Ok() const { return _ok; }
  void Fail() { _ok = false; }

 private:
  const std::vector<uint8_t>& _b;
  size_t& _at;
  bool _ok = true;
};

// Narrows to the stored width first so the sign survives: one byte 0xFF gives "-1", not "255".
std::string Signed(uint64_t v, int bytes) {
  if (bytes == 1) return std::to_string(static_cast<int8_t>(v));
  if (bytes == 2) return std::to_string(static_cast<int16_t>(v));
  if (bytes == 4) return std::to_string(static_cast<int32_t>(v));
  return std::to_string(static_cast<int64_t>(v));
}

// Size in bytes of a fixed-width value, or 0 for other types. Types 5 and 6, float and double, are
// kept as raw bits, so a float 1.0 is listed as 1065353216.
int Width(uint8_t type) { return type == 1 ? 1 : type == 2 ? 2 : (type == 3 || type == 5) ? 4 : (type == 4 || type == 6) ? 8 : 0; }

bool Payload(Cursor& c, uint8_t type, const std::string& name, std::map<std::string, std::string>& fields, int depth);

// Reads type, name and value until a type of 0 closes the compound; data that ends earlier is a
// failure. Nested names are joined with a slash into one flat map, as in "states/" plus the
// state's name.
bool CompoundBody(Cursor& c, const std::string& prefix, std::map<std::string, std::string>& fields, int depth) {
  if (depth > 16) return false;
  while (c.Ok()) {
    const uint8_t type = static_cast<uint8_t>(c.Number(1));
    if (!c.Ok()) return false;
    if (type == 0) return true;
    const std::string name = c.String();
    if (!Payload(c, type, prefix.empty() ? name : prefix + "/" + name, fields, depth)) return false;
  }
  return false;
}

bool Payload(Cursor& c, uint8_t type, const std::string& name, std::map<std::string, std::string>& fields, int depth) {
  if (const int w = Width(type)) {
    fields[name] = Signed(c.Number(w), w);
    return c.Ok();
  }
  if (type == 8) {
    fields[name] = c.String();
    return c.Ok();
  }
  if (type == 10) return CompoundBody(c, name, fields, depth + 1);
  if (type == 9) {
    const uint8_t element = static_cast<uint8_t>(c.Number(1));
    const uint32_t count = static_cast<uint32_t>(c.Number(4));
    std::string joined;
    // Checking Ok() ends the loop early when a damaged count promises more elements than there are
    // bytes. A list of 1, 2 and 3 becomes "1,2,3".
    for (uint32_t i = 0; i < count && c.Ok(); ++i) {
      std::map<std::string, std::string> one;
      if (!Payload(c, element, "v", one, depth + 1)) return false;
      joined += (i ? "," : "") + one["v"];
    }
    fields[name] = joined;
    return c.Ok();
  }
  // The length of an unhandled type is unknown, so it can't be skipped and the whole read has to
  // fail.
  c.Fail();
  return false;
}

}  // namespace

// The root's own name is read and dropped. On success `at` stands just past the compound, ready
// for the next one.
bool ReadNbtCompound(const std::vector<uint8_t>& bytes, size_t& at, std::map<std::string, std::string>& fields) {
  Cursor c(bytes, at);
  if (c.Number(1) != 10) return false;
  c.String();
  return CompoundBody(c, "", fields, 0) && c.Ok();
}

BedrockWorldReader::BedrockWorldReader(const std::filesystem::path& dbFolder) {
  leveldb::Options options;
  // A wrong path must show up as a failure instead of creating a new, empty world. ADD_FAILURE
  // doesn't stop the test, so the reader lives on without a database and finds no records.
  options.create_if_missing = false;
  leveldb::DB* db = nullptr;
  leveldb::Status status = leveldb::DB::Open(options, dbFolder.string(), &db);
  if (!status.ok()) ADD_FAILURE() << "the world database does not open: " << status.ToString();
  _db.reset(db);
}

BedrockWorldReader::~BedrockWorldReader() = default;

// Nine bytes: x and z with the low byte first, then the tag. An x of -1 becomes four 0xFF bytes.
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
    // Copied out, because a slice from the iterator is valid only until it moves.
    const std::string value = it->value().ToString();
    records.emplace_back(it->key().ToString(), std::vector<uint8_t>(value.begin(), value.end()));
  }
  return records;
}

BedrockWorldReader::GameBlock BedrockWorldReader::BlockAt(int x, int y, int z) const {
  // Rounds down, where plain division would round towards zero: -1 and -16 give -1, -17 gives -2.
  auto floorDiv = [](int a) { return a >= 0 ? a / 16 : -((-a + 15) / 16); };
  const int cx = floorDiv(x), cy = floorDiv(y), cz = floorDiv(z);
  const auto record = Get(ChunkKey(cx, cz, 47) + static_cast<char>(static_cast<int8_t>(cy)));
  if (!record) return {"minecraft:air", {}};
  const std::vector<uint8_t>& b = *record;
  size_t at = 0;
  Cursor c(b, at);
  const uint8_t version = static_cast<uint8_t>(c.Number(1));
  const uint8_t layers = static_cast<uint8_t>(c.Number(1));
  if ((version != 8 && version != 9) || layers < 1) return {"(bad sub-chunk header)", {}};
  if (version == 9 && static_cast<int8_t>(c.Number(1)) != cy) return {"(bad sub-chunk y index)", {}};
  const uint8_t header = static_cast<uint8_t>(c.Number(1));
  const int bits = header >> 1;
  if ((header & 1) != 0 || bits < 1 || bits > 16) return {"(bad storage header)", {}};
  // An index never spans two words. With 4 bits there are 8 per word and 512 words; with 5 bits
  // there are 6 per word, two bits stay unused, and 683 words are needed.
  const int perWord = 32 / bits;
  const int words = (4096 + perWord - 1) / perWord;
  const size_t wordsAt = at;
  // The words are later read straight from the bytes, not through the cursor, so their length has
  // to be checked here.
  if (!c.Has(static_cast<size_t>(words) * 4)) return {"(bad: storage cut short)", {}};
  at += static_cast<size_t>(words) * 4;
  const uint32_t paletteSize = static_cast<uint32_t>(c.Number(4));
  std::vector<GameBlock> palette;
  for (uint32_t i = 0; i < paletteSize; ++i) {
    std::map<std::string, std::string> fields;
    if (!ReadNbtCompound(b, at, fields)) return {"(bad palette entry)", {}};
    GameBlock block{fields["name"], {}};
    for (const auto& [key, value] : fields)
      if (key.rfind("states/", 0) == 0) block.states[key.substr(7)] = value;
    palette.push_back(std::move(block));
  }
  const int lx = x - cx * 16, ly = y - cy * 16, lz = z - cz * 16;
  // y runs fastest, then z, then x. For local (1, 3, 2) the index is (16 + 2) * 16 + 3 = 291; with
  // 4 bits that is word 36, entry 3, a shift of 12.
  const int index = (lx * 16 + lz) * 16 + ly;
  const size_t wordAt = wordsAt + static_cast<size_t>(index / perWord) * 4;
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(b[wordAt + static_cast<size_t>(i)]) << (8 * i);
  const uint32_t slot = (word >> ((index % perWord) * bits)) & ((1u << bits) - 1);
  if (slot >= palette.size()) return {"(bad: index past the palette)", {}};
  return palette[slot];
}
