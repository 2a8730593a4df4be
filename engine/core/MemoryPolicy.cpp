#include "engine/core/MemoryPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc systems
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
  // glibc's own starting value, kept fixed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void KeepTheHeapTopForFrames() {
#if defined(__GLIBC__)
  // Below the mmap threshold only small blocks live in the heap, so what its top keeps free is what
  // frames take and give back. Headless runs draw into memory without that churn and keep the
  // default, which their peak is measured with.
  mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
  mallopt(M_TOP_PAD, 1024 * 1024);
#endif
}

}  // namespace engine
