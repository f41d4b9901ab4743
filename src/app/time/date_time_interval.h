#pragma once

#include "platform/base/errors.h"
#include "platform/time/time.h"

namespace homeroom {

/// A stretch of calendar time, which may have no length.
class DateTimeInterval {
public:
    DateTimeInterval() = default;
    DateTimeInterval(DateTime fromTimestamp, DateTime toTimestamp) : _from(fromTimestamp), _to(toTimestamp) {
        if (_from > _to) throw ArgumentException("fromTimestamp has to be smaller than toTimestamp");
    }

    DateTime FromTimestamp() const { return _from; }
    DateTime ToTimestamp() const { return _to; }
    TimeSpan Duration() const { return _to - _from; }

    /// Intervals that only touch do not overlap, and an interval does not contain its own ends.
    bool Overlaps(const DateTimeInterval& other) const { return other._to > _from && _to > other._from; }
    bool ContainsTimeStamp(DateTime timestamp) const { return _from < timestamp && timestamp < _to; }

    auto operator<=>(const DateTimeInterval&) const = default;

private:
    DateTime _from;
    DateTime _to;
};

}  // namespace homeroom
