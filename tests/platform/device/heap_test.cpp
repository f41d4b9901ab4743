#include "platform/device/heap.h"

#include <cstring>

#include <gtest/gtest.h>
#include <sys/mman.h>

namespace homeroom::device {
namespace {

constexpr size_t Block = 64 << 20;
constexpr size_t MostOfIt = Block * 9 / 10;

// Address space that nothing has written to is not in memory; the system's own figure must not count it.
TEST(ResidentBytes, CountsWhatIsWrittenToAndNotWhatIsOnlyReserved) {
    void* block = mmap(nullptr, Block, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(block, MAP_FAILED);
    const size_t reserved = ResidentBytes();
    ASSERT_GT(reserved, 0U);

    std::memset(block, 1, Block);
    const size_t written = ResidentBytes();
    EXPECT_GE(written, reserved + MostOfIt);

    munmap(block, Block);
    EXPECT_LE(ResidentBytes(), written - MostOfIt);
}

}  // namespace
}  // namespace homeroom::device
