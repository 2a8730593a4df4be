#include "McworldWriter.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "BedrockChunks.h"
#include "ImageCodec.h"
#include "NbtWriter.h"
#include "WorldDatabase.h"
#include "ZipWriter.h"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// The game version whose level.dat fields and block names the world carries.
const std::vector<int32_t> kGameVersion = {1, 21, 60, 0, 0};
constexpr int32_t kNetworkVersion = 776;

// A private folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    const fs::path system = fs::temp_directory_path(error);
    std::string pattern = (system / "assetgen-world-XXXXXX").string();
    if (error || !mkdtemp(pattern.data()))
      throw std::runtime_error("cannot create a temporary folder for the world database under " + system.string() +
                               ": " + (error ? error.message() : std::string(std::strerror(errno))));
    _path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

std::vector<uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + file.string());
  return bytes;
}

// The database's files the game needs: CURRENT, the manifest, the tables and the (empty) log.
// leveldb's own lock and text log stay out.
std::vector<fs::path> DatabaseFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  bool tables = false;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name == "LOCK" || name == "LOG" || name == "LOG.old") continue;
    tables = tables || entry.path().extension() == ".ldb";
    files.push_back(entry.path());
  }
  if (!tables) throw std::runtime_error("the world database in " + folder.string() + " holds no tables");
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string McworldWriter::FlatWorldLayers() {
  // From the bedrock floor at y = -64 up to grass at the valley floor's height.
  const int stone = VellmoorWorld::kGround - BedrockChunks::kMinY - 1 - 3;
  return std::string(R"({"biome_id":1,"block_layers":[{"block_name":"minecraft:bedrock","count":1},)") +
         R"({"block_name":"minecraft:stone","count":)" + std::to_string(stone) + "}," +
         R"({"block_name":"minecraft:dirt","count":3},{"block_name":"minecraft:grass_block","count":1}],)" +
         R"("encoding_version":6,"structure_options":null,"world_version":"version.post_1_18"})";
}

std::vector<uint8_t> McworldWriter::LevelDat(const VellmoorWorld::Spot& spawn) {
  NbtWriter nbt;
  nbt.BeginCompound("");
  nbt.String("LevelName", kLevelName);
  nbt.Int("GameType", 1);   // creative, to explore the castle freely
  nbt.Int("Generator", 2);  // flat: land, not a void, where a player walks past the mountains
  nbt.String("FlatWorldLayers", FlatWorldLayers());
  nbt.Long("RandomSeed", 7051209873LL);
  nbt.Int("SpawnX", spawn.x);
  nbt.Int("SpawnY", spawn.y);
  nbt.Int("SpawnZ", spawn.z);
  nbt.Int("StorageVersion", kStorageVersion);
  nbt.Int("WorldVersion", 1);  // the world height of 1.18 on: y -64 to 319
  nbt.Int("NetworkVersion", kNetworkVersion);
  nbt.IntList("lastOpenedWithVersion", kGameVersion);
  nbt.IntList("MinimumCompatibleClientVersion", kGameVersion);
  nbt.String("InventoryVersion", "1.21.60");
  nbt.Int("Difficulty", 1);
  nbt.Int("Platform", 2);
  nbt.Long("LastPlayed", 1717243200LL);
  nbt.Long("Time", 6000);
  nbt.Long("currentTick", 0);
  nbt.Byte("commandsEnabled", 1);
  nbt.Byte("hasBeenLoadedInCreative", 1);
  nbt.Byte("showcoordinates", 1);
  nbt.Byte("dodaylightcycle", 1);
  nbt.Byte("domobspawning", 1);
  nbt.Byte("keepinventory", 0);
  nbt.Byte("pvp", 1);
  nbt.Byte("spawnMobs", 1);
  nbt.Float("rainLevel", 0);
  nbt.Float("lightningLevel", 0);
  nbt.EndCompound();
  const std::vector<uint8_t>& payload = nbt.Bytes();

  std::vector<uint8_t> out;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
  };
  put32(static_cast<uint32_t>(kStorageVersion));
  put32(static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

std::vector<uint8_t> McworldWriter::Build(const Image& worldIcon, const VoxelWorld& world) {
  const auto started = std::chrono::steady_clock::now();
  const VellmoorWorld::Spot spawn = VellmoorWorld::Spawn(world);
  ScratchFolder scratch;
  const fs::path dbFolder = scratch.Path() / "db";
  BedrockChunks::Totals totals;
  {
    WorldDatabase db(dbFolder);
    totals = BedrockChunks::Build(world, [&](std::vector<BedrockChunks::Record>&& records) {
      for (const auto& r : records) db.Put(r.key, r.value);
      db.Commit();
    });
    db.Finish();
  }

  ZipWriter zip;
  zip.AddFile("level.dat", LevelDat(spawn));
  zip.AddFile("levelname.txt", std::string(kLevelName));
  zip.AddFile("world_icon.jpeg", ImageCodec::EncodeJpeg(worldIcon, 88), ZipWriter::Method::Stored);
  zip.AddDirectory("db");
  for (const fs::path& file : DatabaseFiles(dbFolder)) zip.AddFile("db/" + file.filename().string(), ReadAll(file));
  std::vector<uint8_t> bytes = zip.Finish();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assetgen: world %s: %d chunks, %d sub-chunks, %zu kinds of block, %.1f MB, %.1f s\n", kLevelName,
              totals.chunks, totals.subChunks, totals.blockNames.size(), static_cast<double>(bytes.size()) / 1e6,
              seconds);
  return bytes;
}

}  // namespace assetgen
