#pragma once

#include "platform/base/errors.h"
#include "platform/base/type_name.h"
#include "platform/time/time.h"

namespace homeroom {

class Loop;

/// Points of different clocks were mixed.
struct VirtualTimeConversionException : Exception {};

/// A point on the clock of one kind of provider.
class VirtualTime {
public:
    /// The point `ticks` after the origin of the clock that `Provider` reads.
    template <class Provider>
    static VirtualTime Of(int64_t ticks) {
        return {TypeIdOf<Provider>(), ticks};
    }

    int64_t Ticks() const { return _ticks; }
    bool HasSameClock(VirtualTime other) const { return _clock == other._clock; }
    /// From this point to `other`: positive if that is later.
    TimeSpan Diff(VirtualTime other) const;
    VirtualTime AddSeconds(double seconds) const;

private:
    VirtualTime(TypeId clock, int64_t ticks) : _clock(clock), _ticks(ticks) {}

    TypeId _clock;
    int64_t _ticks;
};

/// An exchangeable clock for countdowns.
class IVirtualTimeProvider {
public:
    virtual ~IVirtualTimeProvider() = default;

    virtual VirtualTime Now() const = 0;
    VirtualTime InSecondsFromNow(double seconds) const { return Now().AddSeconds(seconds); }
    /// Negative once `time` has passed.
    TimeSpan RemainingUntil(VirtualTime time) const { return Now().Diff(time); }
    bool IsCompatible(VirtualTime time) const { return Now().HasSameClock(time); }
};

struct VirtualTimeProviderDeps {
    Loop& _loop;
};

/// The calendar, in UTC.
class SystemVirtualTimeProvider final : public IVirtualTimeProvider, private VirtualTimeProviderDeps {
public:
    using Deps = VirtualTimeProviderDeps;
    explicit SystemVirtualTimeProvider(Deps deps) : Deps(deps) {}

    static VirtualTime FromTimestamp(DateTime timestamp);
    static DateTime ToTimestamp(VirtualTime time);

    VirtualTime Now() const override;
};

/// Scaled frame time in whole milliseconds. It stands still at time scale 0 and in the background.
class ScaledVirtualTimeProvider final : public IVirtualTimeProvider, private VirtualTimeProviderDeps {
public:
    using Deps = VirtualTimeProviderDeps;
    explicit ScaledVirtualTimeProvider(Deps deps) : Deps(deps) {}

    VirtualTime Now() const override;
};

}  // namespace homeroom
