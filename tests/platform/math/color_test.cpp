/*
 * Color text must survive parsing and printing, with alpha written only where needed; a missing #,
 * wrong length or non-hexadecimal digit is refused.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

#include "platform/base/errors.h"

namespace homeroom {
namespace {

TEST(Color, ReadsAndWritesHexadecimalText) {
    for (const auto* text : {"#F2594B", "#00000080"}) {
        EXPECT_EQ(Color::Parse(text).ToString(), text);
    }
    for (const auto* text : {"", "F2594B", "#F2594", "#F2594G"}) {
        EXPECT_THROW(Color::Parse(text), FormatException) << text;
    }
}

}  // namespace
}  // namespace homeroom
