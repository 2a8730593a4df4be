#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "EmptySpace.h"
#include "Vec3.h"

namespace assetgen {

// Walks the unit cells of the box [0, size) that a ray o + t d crosses, in order, from where it
// enters the box until it leaves or passes maxT. visit(cell, t, axis) is called for each cell with
// the t at which the ray enters it and the axis of the face it came through (-1 where the ray
// starts inside the box); the walk stops, returning true, when visit does.
//
// With space, only cells holding something are visited, and the walk jumps over cubes of air to
// where the ray leaves them. Every boundary time is a function of the cell alone (not a running
// sum), so a jump lands in exactly the state the cell-by-cell walk reaches, and both visit the
// same cells with the same t and axis, to the bit.
template <class Visit>
bool WalkCells(const Vec3& o, const Vec3& d, float maxT, const int size[3], const EmptySpace* space,
               Visit&& visit) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // A cell next to a filled one is stepped through: there is nothing to jump over.
  constexpr int kJumpFrom = 2;
  float tEnter = 0, tExit = kInf;
  int enterAxis = -1;
  for (int a = 0; a < 3; ++a) {
    if (d[a] == 0) {
      if (o[a] < 0 || o[a] >= static_cast<float>(size[a])) return false;
      continue;
    }
    float t0 = (0 - o[a]) / d[a], t1 = (static_cast<float>(size[a]) - o[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = a;
    }
    tExit = std::min(tExit, t1);
  }
  if (tEnter > tExit || tEnter > maxT) return false;
  maxT = std::min(maxT, tExit);

  int c[3], step[3];
  float inv[3], tMax[3];
  Vec3 p = o + d * (tEnter + 1e-4f);
  for (int a = 0; a < 3; ++a) {
    c[a] = std::clamp(static_cast<int>(std::floor(p[a])), 0, size[a] - 1);
    step[a] = d[a] > 0 ? 1 : (d[a] < 0 ? -1 : 0);
    inv[a] = step[a] == 0 ? 0 : 1 / d[a];
  }
  // When the ray leaves cell k along axis a.
  auto boundary = [&](int a, int k) {
    if (step[a] == 0) return kInf;
    return (static_cast<float>(step[a] > 0 ? k + 1 : k) - o[a]) * inv[a];
  };
  // The next boundary is the earliest; of equal ones, the one of the highest axis.
  auto earliest = [](const float* tm) {
    return tm[0] < tm[1] ? (tm[0] < tm[2] ? 0 : 2) : (tm[1] < tm[2] ? 1 : 2);
  };
  for (int a = 0; a < 3; ++a) tMax[a] = boundary(a, c[a]);
  float t = tEnter;
  int axis = enterAxis;
  while (true) {
    int clear = space ? space->Clear(c[0], c[1], c[2]) : 0;
    if (clear >= kJumpFrom) {
      // Every cell less than clear away is air: jump to where the ray leaves that cube.
      int last[3];
      float leave[3];
      for (int a = 0; a < 3; ++a) {
        last[a] = step[a] > 0 ? std::min(c[a] + clear - 1, size[a] - 1) : std::max(c[a] - clear + 1, 0);
        leave[a] = boundary(a, last[a]);
      }
      int out = earliest(leave);
      float tOut = leave[out];
      if (tOut > maxT) return false;
      // On the other axes, the cell-by-cell walk has taken every boundary that comes before
      // (tOut, out) in its order.
      auto before = [&](int a, float tb) { return tb < tOut || (tb == tOut && a > out); };
      for (int a = 0; a < 3; ++a) {
        if (a == out || step[a] == 0) continue;
        // A first guess from the position; the two loops below make it exact from any start.
        float at = o[a] + d[a] * tOut;
        int lo = std::min(c[a], last[a]), hi = std::max(c[a], last[a]);
        int k = at <= static_cast<float>(lo) ? lo : (at >= static_cast<float>(hi) ? hi : static_cast<int>(at));
        while (k != last[a] && before(a, boundary(a, k))) k += step[a];
        while (k != c[a] && !before(a, boundary(a, k - step[a]))) k -= step[a];
        c[a] = k;
        tMax[a] = boundary(a, k);
      }
      c[out] = last[out] + step[out];
      if (c[out] < 0 || c[out] >= size[out]) return false;
      tMax[out] = boundary(out, c[out]);
      t = tOut;
      axis = out;
      continue;
    }
    if (clear == 0 && visit(c, t, axis)) return true;
    int a = earliest(tMax);
    t = tMax[a];
    if (t > maxT) return false;
    c[a] += step[a];
    if (c[a] < 0 || c[a] >= size[a]) return false;
    tMax[a] = boundary(a, c[a]);
    axis = a;
  }
}

}  // namespace assetgen
