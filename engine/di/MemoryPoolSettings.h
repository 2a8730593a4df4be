#pragma once

namespace engine {

// Sizes of a MemoryPool. The defaults are small: nothing built ahead, no limit on what it keeps.
struct MemoryPoolSettings {
  // Copies built (inactive) before the first spawn hands one out.
  int initialSize = 0;
  // Most despawned copies kept for reuse; a despawn beyond it destroys the copy. -1: no limit.
  int maxSize = -1;
};

}  // namespace engine
