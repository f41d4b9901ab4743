#pragma once

#include <source_location>

#include "platform/rx/disposable.h"

namespace homeroom {

/// A lifetime that can be emptied and filled again, for work that is re-armed.
class ICustomLifecycle : public IDisposer {
public:
    /// Disposes what was added since the last reset.
    virtual void Reset() = 0;
};

/// Ends for good with its parent. Usually a plain member: `CustomLifecycle _lifecycle{_disposer};`
class CustomLifecycle final : public ICustomLifecycle {
public:
    explicit CustomLifecycle(IDisposer& parent, std::source_location origin = std::source_location::current());
    // `CustomLifecycle child(parent)` must nest even when the parent is a lifecycle too.
    explicit CustomLifecycle(CustomLifecycle& parent, std::source_location origin = std::source_location::current())
        : CustomLifecycle(static_cast<IDisposer&>(parent), origin) {}
    CustomLifecycle(CustomLifecycle&&) = default;
    CustomLifecycle& operator=(CustomLifecycle&&) = default;

    void Add(rx::Disposable disposable) override;
    void Reset() override;

private:
    rx::CompositeDisposable _items;
};

}  // namespace homeroom
