#pragma once

#include "platform/rx/observable.h"

namespace homeroom {

/// For panels that show live figures.
class IPanelTickerProvider {
public:
    virtual ~IPanelTickerProvider() = default;

    /// Counts the real seconds from 0, for each subscriber anew.
    virtual rx::Observable<int64_t> PanelTicker() const = 0;
};

class PanelTickerProvider final : public IPanelTickerProvider {
public:
    rx::Observable<int64_t> PanelTicker() const override { return rx::Interval(TimeSpan::FromSeconds(1)); }
};

}  // namespace homeroom
