/*
 * Checks how times are rounded, written and read back, including the kind of each date: none, UTC
 * or a local offset. Results beyond the range stay at its end instead of wrapping.
 */
#include "platform/time/time.h"

#include "support/loop_test.h"

namespace homeroom {
namespace {

using Times = LoopTest;

TEST_F(Times, SecondsRoundToWholeMilliseconds) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 30).TotalMilliseconds(), 33);
    // Halves round away from zero.
    EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).TotalMilliseconds(), -3);
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1e300), DateTime::MaxValue());
}

TEST_F(Times, TextsComeBackAsTheyWereRead) {
    // Matches the offset in the third text below, which is then local time.
    _loop.SetUtcOffset(TimeSpan(-3, -30, 0));
    for (const auto* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.1234567Z", "2026-01-05T09:00:10.5-03:30"}) {
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), text);
    }
    for (const auto* text : {"08:15:00", "-2.03:04:05.0000001"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    EXPECT_EQ(DateTime::TryParse("2026-01-05T01:00:00+02:00")->ToUniversalTime(), DateTime(2026, 1, 4, 23));
    EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
}

TEST_F(Times, MalformedDatesAreRefused) {
    // In turn: empty, no leap year, hour too large, trailing text, year too large.
    for (const auto* text : {"", "2025-02-29", "2026-01-05T24:00:00", "2026-01-05T09:00:00Zx", "99999999999-01-01"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace homeroom
