#pragma once

#include <cstddef>

namespace homeroom::device {

/// What the program has allocated and not yet freed.
size_t HeapBytesInUse();

/// Gives the pages that nothing uses back to the system.
void TrimHeap();

/// Makes the allocator keep the few megabytes that every frame takes and gives back. Left alone, it returns them to
/// the system each time, and the next frame pays for fresh pages. All threads share that reserve.
void TuneHeapForFrames();

}  // namespace homeroom::device
