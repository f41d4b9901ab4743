#include "platform/device/heap.h"

#include <malloc.h>

namespace homeroom::device {

size_t HeapBytesInUse() {
    // Large blocks are mapped on their own, and counted apart.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace homeroom::device
