#include "BlockTypes.h"

#include <array>
#include <cstddef>

namespace assetgen {

namespace {
constexpr BlockInfo kSolid{true, true, false, false, 0};
constexpr BlockInfo kCutout{true, false, true, false, 0};
constexpr size_t kCount = static_cast<size_t>(Block::Count);

constexpr std::array<BlockInfo, kCount> BuildTable() {
  std::array<BlockInfo, kCount> table{};
  for (auto& info : table) info = kSolid;
  table[static_cast<size_t>(Block::Air)] = {false, false, false, false, 0};
  table[static_cast<size_t>(Block::OakLeaves)] = kCutout;
  table[static_cast<size_t>(Block::SpruceLeaves)] = kCutout;
  table[static_cast<size_t>(Block::Glass)] = kCutout;
  table[static_cast<size_t>(Block::Water)] = {true, false, false, true, 0};
  table[static_cast<size_t>(Block::Glowstone)] = {true, true, false, false, 15};
  return table;
}

constexpr std::array<BlockInfo, kCount> kTable = BuildTable();
}  // namespace

const BlockInfo& InfoOf(Block block) { return kTable[static_cast<size_t>(block)]; }

}  // namespace assetgen
