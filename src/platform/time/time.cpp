/*
 * Converts time spans and dates to and from text, and dates between calendar fields, ticks, and
 * local and universal time. Both `TryParse` methods drive a `Scanner`, which keeps going after a
 * failed read and remembers the failure, so the verdict comes from `Finished` at the end. Calendar
 * arithmetic is left to `std::chrono`, counted in days from the first day of year 1.
 */
#include "platform/time/time.h"

#include <chrono>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/loop/loop.h"

namespace homeroom {
namespace {

namespace chrono = std::chrono;

constexpr int FractionDigits = 7;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CivilDate(DateTime date) {
    return FirstDay + chrono::days(date.Ticks() / TimeSpan::TicksPerDay);
}

// Without a loop, local time equals UTC. The date being converted plays no part in the offset.
TimeSpan UtcOffset() {
    return Loop::Exists() ? Loop::Current().UtcOffset() : TimeSpan::Zero();
}

/// Reads a text from left to right. A read that fails spoils the whole scan.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Finished() const { return _valid && _rest.empty(); }

    // For optional symbols: a miss takes nothing and does not spoil the scan, unlike in `Expect`.
    bool Accept(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char symbol) { _valid &= Accept(symbol); }

    int Number(int highest) {
        _valid &= AtDigit();
        int value = 0;
        // Stops once the value passes `highest`, so a long row of digits cannot overflow. With 59
        // as the highest, "75" is read to 75 and then refused. A spoiled scan yields 0, which
        // callers can safely calculate with.
        while (AtDigit() && value <= highest) {
            value = value * 10 + TakeDigit();
        }
        _valid &= value <= highest;
        return _valid ? value : 0;
    }

    /// ":mm[:ss[.fffffff]]"; further fraction digits are dropped.
    TimeSpan MinutesAndSeconds() {
        Expect(':');
        const int minutes = Number(59);
        int64_t ticks = TimeSpan(0, minutes, Accept(':') ? Number(59) : 0).Ticks();
        if (Accept('.')) {
            _valid &= AtDigit();
            // The unit runs from 1'000'000 ticks down to 1 and then stays 0, so digits after the
            // seventh are taken but add nothing. ".5" gives 5'000'000 ticks.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10) {
                ticks += unit * TakeDigit();
            }
        }
        return TimeSpan::FromTicks(ticks);
    }

    TimeSpan ClockTime() {
        // A statement of its own, because the operands of `+` may be evaluated in either order and
        // the hours must be read first.
        const TimeSpan hours(Number(23), 0, 0);
        return hours + MinutesAndSeconds();
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

}  // namespace

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // A 64-bit tick count holds a little over 10'675'199 days, so this many days plus a clock time
    // below 24 hours still fits.
    constexpr int mostDays = 10'675'198;
    Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    TimeSpan span;
    // A point before the first colon ends the days, as in "1.02:03"; in "02:03:04.5" it begins the
    // fraction.
    if (text.find('.') < text.find(':')) {
        span = FromTicks(scanner.Number(mostDays) * TicksPerDay);
        scanner.Expect('.');
    }
    span += scanner.ClockTime();
    if (!scanner.Finished()) return std::nullopt;
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    // Division truncates towards zero, so each part of a negative span is negative or zero. The
    // sign was written once at the front.
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const auto fraction = std::abs(_ticks % TicksPerSecond)) {
        // Padded in front to seven digits: 5 ticks are ".0000005".
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
    }
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - FirstDay).count();
    *this = FromTicks(days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks(), kind);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(9999);
    scanner.Expect('-');
    const int month = scanner.Number(12);
    scanner.Expect('-');
    const int day = scanner.Number(31);
    // Refuses days such as 30 February before the constructor sees them. Year 0 is valid for
    // `chrono` but lies before `FirstDay`; a failed read also gives 0.
    if (year == 0 || !(chrono::year(year) / month / day).ok()) return std::nullopt;

    DateTime date(year, month, day);
    if (scanner.Accept('T')) date += scanner.ClockTime();
    if (scanner.Accept('Z')) {
        date = FromTicks(date.Ticks(), DateTimeKind::Utc);
    } else if (scanner.Accept('+')) {
        // A time ahead of UTC is taken back to it: 12:00+02:00 is 10:00 UTC. The date is still
        // unspecified here, so `ToLocalTime` treats it as UTC and adds the loop's offset.
        date = (date - scanner.ClockTime()).ToLocalTime();
    } else if (scanner.Accept('-')) {
        date = (date + scanner.ClockTime()).ToLocalTime();
    }
    return scanner.Finished() ? std::optional(date) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : FromTicks(_ticks + UtcOffset().Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : FromTicks(_ticks - UtcOffset().Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{}", Year(), Month(), Day(), TimeOfDay().ToString());
    // The test protects whole seconds, where "12:00:00" would lose its own zeros. Otherwise a
    // nonzero fraction digit stops the erasing.
    if (_ticks % TimeSpan::TicksPerSecond != 0) text.erase(text.find_last_not_of('0') + 1);
    if (_kind == DateTimeKind::Utc) text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const auto offset = UtcOffset();
        // The sign comes from the ticks because an offset of minus 30 minutes has 0 hours.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

}  // namespace homeroom
