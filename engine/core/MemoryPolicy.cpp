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

}  // namespace engine
