#pragma once

namespace engine {

// Pictures, their decoded surfaces and screenshots are large blocks that come and go with pages.
// glibc raises its mmap threshold each time such a block is freed, after which later ones are carved
// from the heap and their pages stay with the process when freed. A fixed threshold keeps every
// block this size in its own mapping, given back to the system on free. Once, at start-up.
void ReturnLargeBlocksToTheSystem();

// Fixing that threshold also fixes the heap's trim threshold at 128 KB, and a window's software
// renderer takes and frees a few 64 KB blocks every frame: the heap's top was given back and taken
// again every frame, each page faulted in anew on the main thread (thousands a second, several
// milliseconds in the frames that draw most). A window keeps up to 8 MB free at the heap's top.
void KeepTheHeapTopForFrames();

}  // namespace engine
