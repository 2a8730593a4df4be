#pragma once

namespace engine {

// Pictures, their decoded surfaces and screenshots are large blocks that come and go with pages.
// glibc raises its mmap threshold each time such a block is freed, after which later ones are carved
// from the heap and their pages stay with the process when freed. A fixed threshold keeps every
// block this size in its own mapping, given back to the system on free. Once, at start-up.
void ReturnLargeBlocksToTheSystem();

}  // namespace engine
