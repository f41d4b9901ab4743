#pragma once

#include <cstddef>

namespace homeroom::device {

/// What the program has allocated and not yet freed.
size_t HeapBytesInUse();

}  // namespace homeroom::device
