// The two packaged add-on files must be archives the game can import: sound zips whose
// manifests and level.dat parse.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

#include "ZipArchive.h"

namespace {

const std::string kAssets = ADDONCRATE_ASSETS;

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

nlohmann::json Json(const ZipArchive& zip, const std::string& name) {
  EXPECT_TRUE(zip.Has(name)) << name;
  return nlohmann::json::parse(zip.Text(name), nullptr, false);
}

std::set<std::string> ModuleTypes(const nlohmann::json& manifest) {
  std::set<std::string> types;
  for (const auto& m : manifest.value("modules", nlohmann::json::array())) types.insert(m.value("type", ""));
  return types;
}

void ExpectPackHeader(const nlohmann::json& manifest) {
  ASSERT_TRUE(manifest.is_object());
  EXPECT_EQ(manifest.value("format_version", 0), 2);
  const auto& h = manifest["header"];
  EXPECT_FALSE(h.value("name", "").empty());
  EXPECT_FALSE(h.value("description", "").empty());
  EXPECT_EQ(h.value("uuid", "").size(), 36u);
  EXPECT_EQ(h["version"], nlohmann::json({1, 0, 0}));
  EXPECT_EQ(h["min_engine_version"], nlohmann::json({1, 20, 0}));
}

// Walks a little-endian NBT payload; collects the root compound's scalar and string fields.
class NbtReader {
 public:
  explicit NbtReader(const std::vector<uint8_t>& b, size_t start) : _b(b), _at(start) {}

  bool ReadRoot(std::map<std::string, std::string>& fields) {
    if (Byte() != 10) return false;
    String();
    return Compound(&fields) && _at == _b.size();
  }

 private:
  bool Has(size_t n) const { return _at + n <= _b.size(); }
  uint8_t Byte() { return Has(1) ? _b[_at++] : 0xFF; }
  int64_t Number(int bytes) {
    if (!Has(static_cast<size_t>(bytes))) {
      _bad = true;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(_b[_at + static_cast<size_t>(i)]) << (8 * i);
    _at += static_cast<size_t>(bytes);
    if (bytes == 4) return static_cast<int32_t>(v);
    if (bytes == 2) return static_cast<int16_t>(v);
    if (bytes == 1) return static_cast<int8_t>(v);
    return static_cast<int64_t>(v);
  }
  std::string String() {
    size_t n = static_cast<size_t>(static_cast<uint16_t>(Number(2)));
    if (!Has(n)) {
      _bad = true;
      return {};
    }
    std::string s(_b.begin() + static_cast<long>(_at), _b.begin() + static_cast<long>(_at + n));
    _at += n;
    return s;
  }
  bool Payload(uint8_t type, std::string* scalar) {
    switch (type) {
      case 1: *scalar = std::to_string(Number(1)); break;
      case 2: *scalar = std::to_string(Number(2)); break;
      case 3: *scalar = std::to_string(Number(4)); break;
      case 4: *scalar = std::to_string(Number(8)); break;
      case 5: Number(4); break;
      case 6: Number(8); break;
      case 8: *scalar = String(); break;
      case 7: case 11: case 12: {
        int64_t n = Number(4);
        int size = type == 7 ? 1 : type == 11 ? 4 : 8;
        for (int64_t i = 0; i < n && !_bad; ++i) Number(size);
        break;
      }
      case 9: {
        uint8_t inner = Byte();
        int64_t n = Number(4);
        std::string items;
        for (int64_t i = 0; i < n && !_bad; ++i) {
          std::string item;
          if (!Payload(inner, &item)) return false;
          items += (i ? "," : "") + item;
        }
        *scalar = items;
        break;
      }
      case 10: return Compound(nullptr);
      default: return false;
    }
    return !_bad;
  }
  bool Compound(std::map<std::string, std::string>* fields) {
    while (true) {
      uint8_t type = Byte();
      if (type == 0) return true;
      if (type == 0xFF) return false;
      std::string name = String(), value;
      if (!Payload(type, &value)) return false;
      if (fields) (*fields)[name] = value;
    }
  }

  const std::vector<uint8_t>& _b;
  size_t _at;
  bool _bad = false;
};

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

SDL_Surface* Decode(const std::vector<uint8_t>& bytes, bool& png, bool& jpeg) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  png = IMG_isPNG(rw) != 0;
  jpeg = IMG_isJPG(rw) != 0;
  return IMG_Load_RW(rw, 1);
}

}  // namespace

TEST(AddonFiles, McaddonIsASoundZipWithBehaviourAndResourcePacks) {
  ZipArchive zip(ReadFileBytes(kAssets + "/addons/1/brankovar.mcaddon"));
  ASSERT_TRUE(zip.Errors().empty()) << Joined(zip.Errors());
  EXPECT_TRUE(zip.AllNamesUtf8());

  nlohmann::json bp = Json(zip, "BP/manifest.json"), rp = Json(zip, "RP/manifest.json");
  ExpectPackHeader(bp);
  ExpectPackHeader(rp);
  EXPECT_EQ(ModuleTypes(bp), std::set<std::string>{"data"});
  EXPECT_EQ(ModuleTypes(rp), std::set<std::string>{"resources"});
  // The behaviour pack pulls in its resource pack by the resource pack's header uuid.
  ASSERT_TRUE(bp["dependencies"].is_array());
  ASSERT_FALSE(bp["dependencies"].empty());
  EXPECT_EQ(bp["dependencies"][0].value("uuid", ""), rp["header"].value("uuid", ""));
  EXPECT_NE(bp["header"]["uuid"], rp["header"]["uuid"]);
  EXPECT_NE(bp["modules"][0]["uuid"], rp["modules"][0]["uuid"]);
}

TEST(AddonFiles, EveryItemHasItsTextureNameAndPicture) {
  ZipArchive zip(ReadFileBytes(kAssets + "/addons/1/brankovar.mcaddon"));
  ASSERT_TRUE(zip.Errors().empty()) << Joined(zip.Errors());
  nlohmann::json atlas = Json(zip, "RP/textures/item_texture.json");
  const std::string lang = zip.Text("RP/texts/en_US.lang");
  int items = 0;
  for (const auto& [name, bytes] : zip.Files()) {
    if (name.rfind("BP/items/", 0) != 0) continue;
    ++items;
    SCOPED_TRACE(name);
    nlohmann::json item = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    ASSERT_TRUE(item.is_object());
    EXPECT_EQ(item.value("format_version", ""), "1.20.50");
    const auto& def = item["minecraft:item"];
    const std::string id = def["description"].value("identifier", "");
    EXPECT_EQ(id.rfind("brankovar:", 0), 0u);
    const std::string texture = def["components"]["minecraft:icon"].value("texture", "");
    ASSERT_TRUE(atlas["texture_data"].contains(texture));
    const std::string file = "RP/" + atlas["texture_data"][texture].value("textures", "") + ".png";
    ASSERT_TRUE(zip.Has(file));
    bool png, jpeg;
    SDL_Surface* s = Decode(zip.Files().at(file), png, jpeg);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_TRUE(png);
    EXPECT_EQ(s->w, 16);
    EXPECT_EQ(s->h, 16);
    SDL_FreeSurface(s);
    EXPECT_NE(lang.find("item." + id + ".name="), std::string::npos);
  }
  EXPECT_GT(items, 0);
}

TEST(AddonFiles, McworldHoldsLevelDatNameAndIcon) {
  ZipArchive zip(ReadFileBytes(kAssets + "/addons/2/Vellmoor_BKV.mcworld"));
  ASSERT_TRUE(zip.Errors().empty()) << Joined(zip.Errors());
  ASSERT_TRUE(zip.Has("level.dat"));
  EXPECT_EQ(zip.Text("levelname.txt"), "Vellmoor");
  ASSERT_TRUE(zip.Has("world_icon.jpeg"));
  bool png, jpeg;
  SDL_Surface* icon = Decode(zip.Files().at("world_icon.jpeg"), png, jpeg);
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  EXPECT_TRUE(jpeg);
  SDL_FreeSurface(icon);

  const std::vector<uint8_t>& dat = zip.Files().at("level.dat");
  ASSERT_GE(dat.size(), 8u);
  EXPECT_EQ(Le32(dat, 0), 10u);
  EXPECT_EQ(Le32(dat, 4), dat.size() - 8);
  std::map<std::string, std::string> fields;
  ASSERT_TRUE(NbtReader(dat, 8).ReadRoot(fields)) << "level.dat is not one well-formed NBT compound";
  EXPECT_EQ(fields["LevelName"], "Vellmoor");
  for (const char* key : {"GameType", "Generator", "RandomSeed", "SpawnX", "SpawnY", "SpawnZ"})
    EXPECT_TRUE(fields.count(key)) << key;
  EXPECT_EQ(fields["lastOpenedWithVersion"].rfind("1,20,", 0), 0u);
}
