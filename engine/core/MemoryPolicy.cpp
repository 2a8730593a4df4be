#include "engine/core/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc systems
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ApplyAllocatorPolicy() {
#if defined(__GLIBC__)
  // glibc's own starting value, kept fixed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Below the mmap threshold only small blocks live in the heap, so what its top keeps free is what
  // frames take and give back; the peak is unchanged, only the churn goes.
  mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TOP_PAD, 1024 * 1024);
#endif
}

}  // namespace engine
