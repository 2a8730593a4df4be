#include "McworldWriter.h"

#include "ImageCodec.h"
#include "NbtWriter.h"
#include "ZipWriter.h"

namespace assetgen {

std::vector<uint8_t> McworldWriter::LevelDat() {
  NbtWriter nbt;
  nbt.BeginCompound("");
  nbt.String("LevelName", kLevelName);
  nbt.Int("GameType", 1);   // creative, to explore the castle freely
  nbt.Int("Generator", 1);  // infinite
  nbt.Long("RandomSeed", 7051209873LL);
  nbt.Int("SpawnX", 144);
  nbt.Int("SpawnY", 64);
  nbt.Int("SpawnZ", 190);
  nbt.Int("StorageVersion", kStorageVersion);
  nbt.Int("NetworkVersion", 589);
  nbt.IntList("lastOpenedWithVersion", {1, 20, 1, 0, 0});
  nbt.IntList("MinimumCompatibleClientVersion", {1, 20, 0, 0, 0});
  nbt.String("InventoryVersion", "1.20.1");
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

std::vector<uint8_t> McworldWriter::Build(const Image& worldIcon) {
  ZipWriter zip;
  zip.AddFile("level.dat", LevelDat());
  zip.AddFile("levelname.txt", std::string(kLevelName));
  zip.AddFile("world_icon.jpeg", ImageCodec::EncodeJpeg(worldIcon, 88), ZipWriter::Method::Stored);
  return zip.Finish();
}

}  // namespace assetgen
