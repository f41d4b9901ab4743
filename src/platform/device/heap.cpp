#include "platform/device/heap.h"

#include <malloc.h>

namespace homeroom::device {

size_t HeapBytesInUse() {
    // Large blocks are mapped on their own, and counted apart.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void TrimHeap() {
    malloc_trim(0);
}

void TuneHeapForFrames() {
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace homeroom::device
