#include "EmptySpace.h"

#include <algorithm>

namespace assetgen {

namespace {
// Along one line: out[i] = min over j of max(|i - j|, in[j]), capped at EmptySpace::kMost. The
// distance to the nearest filled cell in a box is the same min-max taken along each axis in turn.
void Spread(std::vector<uint8_t>& line, std::vector<uint8_t>& out) {
  const int n = static_cast<int>(line.size());
  for (int i = 0; i < n; ++i) {
    int best = line[static_cast<size_t>(i)];
    for (int k = 1; k < best; ++k) {
      int lo = i - k >= 0 ? line[static_cast<size_t>(i - k)] : EmptySpace::kMost;
      int hi = i + k < n ? line[static_cast<size_t>(i + k)] : EmptySpace::kMost;
      best = std::min(best, std::max(k, std::min(lo, hi)));
    }
    out[static_cast<size_t>(i)] = static_cast<uint8_t>(best);
  }
}
}  // namespace

EmptySpace::EmptySpace(const VoxelWorld& world) : _world(world) {
  const int sx = world.SizeX(), sy = world.SizeY(), sz = world.SizeZ();
  _clear.assign(static_cast<size_t>(sx) * static_cast<size_t>(sy) * static_cast<size_t>(sz), 0);
  auto spreadAlong = [&](int n, size_t stride, auto&& lines) {
    std::vector<uint8_t> line(static_cast<size_t>(n)), out(static_cast<size_t>(n));
    lines([&](size_t first) {
      for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = _clear[first + static_cast<size_t>(i) * stride];
      Spread(line, out);
      for (int i = 0; i < n; ++i) _clear[first + static_cast<size_t>(i) * stride] = out[static_cast<size_t>(i)];
    });
  };
  for (int y = 0; y < sy; ++y)
    for (int z = 0; z < sz; ++z)
      for (int x = 0; x < sx; ++x)
        _clear[world.Index(x, y, z)] = world.Cell(x, y, z) != 0 ? 0 : static_cast<uint8_t>(kMost);
  spreadAlong(sx, 1, [&](auto&& line) {
    for (int y = 0; y < sy; ++y)
      for (int z = 0; z < sz; ++z) line(world.Index(0, y, z));
  });
  spreadAlong(sz, static_cast<size_t>(sx), [&](auto&& line) {
    for (int y = 0; y < sy; ++y)
      for (int x = 0; x < sx; ++x) line(world.Index(x, y, 0));
  });
  spreadAlong(sy, static_cast<size_t>(sx) * static_cast<size_t>(sz), [&](auto&& line) {
    for (int z = 0; z < sz; ++z)
      for (int x = 0; x < sx; ++x) line(world.Index(x, 0, z));
  });
}

}  // namespace assetgen
