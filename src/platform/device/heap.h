#pragma once

#include <cstddef>

namespace homeroom::device {

/// What the program has allocated and not yet freed. It walks the allocator's lists, which takes milliseconds on a
/// large heap of many free blocks.
size_t HeapBytesInUse();

/// What of the program is in memory, as the system counts it: one read, whatever the size of the heap.
size_t ResidentBytes();

/// Gives the pages that nothing uses back to the system.
void TrimHeap();

/// Makes the allocator keep the few megabytes that every frame takes and gives back. Left alone, it returns them to
/// the system each time, and the next frame pays for fresh pages. All threads share that reserve.
void TuneHeapForFrames();

}  // namespace homeroom::device
