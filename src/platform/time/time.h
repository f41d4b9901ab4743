/*
 * Defines a length of time and a calendar date, each held as one 64-bit count of ticks. `TimeSpan`
 * is signed and does the unit conversions; `DateTime` builds on it for its clock fields and
 * arithmetic. Date results pass through `DateTime::FromTicks`, which clamps them to the supported
 * range, so the other methods can rely on ticks that are neither negative nor too large. Kinds are
 * carried along by arithmetic and change the ticks only in the conversions to local and universal
 * time.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace homeroom {

/// A signed length of time in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // The parts are not limited to clock ranges: 90 minutes make an hour and a half. The 64-bit
    // constants keep the products from being calculated in `int`.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }

    /// These round to whole milliseconds, halves away from zero, and saturate; not-a-number gives zero.
    static constexpr TimeSpan FromMilliseconds(double milliseconds) {
        // Times 10'000 this is 9'223'372'036'854'760'000 ticks, just under the 64-bit maximum, so
        // neither the cast nor the product overflows.
        constexpr double limit = 922'337'203'685'476.0;
        // Only not-a-number differs from itself. It must be gone before the cast, which is
        // undefined for it.
        if (milliseconds != milliseconds) return {};
        const double bounded = milliseconds > limit ? limit : milliseconds < -limit ? -limit : milliseconds;
        // The cast cuts off towards zero, so half is added away from zero first: 2.5 becomes 3,
        // -2.5 becomes -3 and 2.4 stays 2.
        return FromTicks(static_cast<int64_t>(bounded + (bounded < 0 ? -0.5 : 0.5)) * TicksPerMillisecond);
    }
    // This and the next three inherit the rounding to milliseconds, so 0.0004 seconds give zero.
    // Finer spans need `FromTicks`.
    static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static constexpr TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static constexpr TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    /// Reads what `ToString` writes; the seconds may be left out.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    // `Days` to `Milliseconds` split the span into parts that all carry its sign: minus 90 minutes
    // has -1 hours and -30 minutes.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit: 90 minutes have a `TotalHours` of 1.5, where
    // `Hours` gives 1.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    // Defaulting this also supplies `==`; both compare the ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    // Scaling goes through `double` and cuts off towards zero, so 3 ticks times 0.5 give 1. Beyond
    // 2^53 ticks, about 28 years, single ticks may be lost.
    constexpr TimeSpan operator*(double factor) const { return FromTicks(static_cast<int64_t>(_ticks * factor)); }
    constexpr TimeSpan operator/(double divisor) const { return FromTicks(static_cast<int64_t>(_ticks / divisor)); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar time in ticks since the start of the year 1. The kind only labels it: comparisons ignore it.
class DateTime {
public:
    /// The last tick of the year 9999. Every way of making a date stays between zero and this.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime date;
        // Out-of-range ticks are pulled to the nearest end instead of failing: -5 becomes 0, the
        // first moment of year 1.
        date._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        date._kind = kind;
        return date;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    // 719'162 days after the start of year 1, which is 1 January 1970.
    static constexpr DateTime UnixEpoch() { return FromTicks(621'355'968'000'000'000, DateTimeKind::Utc); }

    /// Reads ISO 8601. "Z" gives a UTC date, an offset a local one (converted to the loop's time zone).
    static std::optional<DateTime> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    // Ticks are never negative, so the remainder lies within one day and the clock fields need no
    // care about signs.
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    // The amount is rounded to whole milliseconds like the `TimeSpan` it becomes; negative amounts
    // go back in time.
    constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// An unspecified date is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// ISO 8601 with as many of the seven fraction digits as needed, and "Z", the offset or nothing by kind.
    std::string ToString() const;

    // Noon UTC equals noon local time here, even when the offset is not zero. Bring both dates to
    // one kind before comparing moments.
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr DateTime operator+(TimeSpan span) const {
        // A span above `MaxTicks` would end at the maximum anyway, and catching it first keeps
        // `TimeSpan::MaxValue()` from overflowing the sum. Two values up to `MaxTicks` add up to
        // less than the 64-bit limit.
        return FromTicks(span.Ticks() > MaxTicks ? MaxTicks : _ticks + span.Ticks(), _kind);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    // Negative when `other` is later. The kinds are ignored, so both dates should share one.
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace homeroom
