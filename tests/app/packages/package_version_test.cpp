/*
 * Checks which version texts are read, and what becomes of their unreadable parts.
 */
#include "app/packages/package_version.h"

#include <gtest/gtest.h>

#include "platform/base/errors.h"

namespace homeroom {
namespace {

TEST(PackageVersions, AreReadLeniently) {
    // A component that is no number, or too large like 4294967296 (2 to the power of 32), becomes
    // 0. A fourth component is dropped, and so is a suffix with a second hyphen.
    for (const auto& [text, expected] : {std::pair{"1.4.2", "1.4.2"},
                                         {"2.0.0-preview.7", "2.0.0-preview.7"},
                                         {"2.0.0-preview", "2.0.0-preview.0"},
                                         {"1.0.0-rc-1", "1.0.0"},
                                         {"1.x.3.4", "1.0.3"},
                                         {"4294967296.1.1", "0.1.1"}}) {
        EXPECT_EQ(PackageVersion::Parse(text).ToString(), expected);
    }
    EXPECT_THROW(PackageVersion::Parse("1.2"), FormatException);
    EXPECT_FALSE(PackageVersion::TryParse(""));
}

}  // namespace
}  // namespace homeroom
