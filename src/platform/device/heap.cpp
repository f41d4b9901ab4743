#include "platform/device/heap.h"

#include <algorithm>
#include <charconv>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace homeroom::device {

size_t HeapBytesInUse() {
    // Large blocks are mapped on their own, and counted apart.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

size_t ResidentBytes() {
    // The program's size in pages, then what of it is resident.
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char text[128];
    const ssize_t length = ::read(file, text, sizeof text);
    ::close(file);
    if (length <= 0) return 0;
    const char* const end = text + length;
    const char* const space = std::find(static_cast<const char*>(text), end, ' ');
    size_t pages = 0;
    if (space == end || std::from_chars(space + 1, end, pages).ec != std::errc()) return 0;
    return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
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
