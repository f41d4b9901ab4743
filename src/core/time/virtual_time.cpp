#include "core/time/virtual_time.h"

#include <algorithm>

#include "platform/loop/loop.h"

namespace homeroom {

TimeSpan VirtualTime::Diff(VirtualTime other) const {
    if (!HasSameClock(other)) throw VirtualTimeConversionException();
    return TimeSpan::FromTicks(other._ticks - _ticks);
}

VirtualTime VirtualTime::AddSeconds(double seconds) const {
    // Bounded so that neither the sum nor a later difference overflows.
    return {_clock,
            _ticks + std::clamp(TimeSpan::FromSeconds(seconds).Ticks(), -DateTime::MaxTicks, DateTime::MaxTicks)};
}

VirtualTime SystemVirtualTimeProvider::FromTimestamp(DateTime timestamp) {
    return VirtualTime::Of<SystemVirtualTimeProvider>(timestamp.Ticks());
}

DateTime SystemVirtualTimeProvider::ToTimestamp(VirtualTime time) {
    return DateTime::FromTicks(FromTimestamp(DateTime::MinValue()).Diff(time).Ticks(), DateTimeKind::Utc);
}

VirtualTime SystemVirtualTimeProvider::Now() const {
    return FromTimestamp(_loop.UtcNow());
}

VirtualTime ScaledVirtualTimeProvider::Now() const {
    // Rounding the points rather than the spans between them keeps a sum of many spans from drifting.
    const auto elapsed = TimeSpan::FromMilliseconds(_loop.Elapsed(Clock::Scaled).TotalMilliseconds());
    return VirtualTime::Of<ScaledVirtualTimeProvider>(elapsed.Ticks());
}

}  // namespace homeroom
