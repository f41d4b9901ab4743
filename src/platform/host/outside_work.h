#pragma once

#include "platform/rx/disposable.h"

namespace homeroom::host {

/// Counts what takes real time whatever the loop's clock says: web requests. While there is any, `playtest` runs no
/// faster than real time, so that time-outs mean what they mean in a window.
class OutsideWork {
public:
    /// Counts until it is disposed.
    [[nodiscard]] rx::Disposable Begin() {
        ++*_count;
        return rx::Disposable::Create([count = _count] { --*count; });
    }
    bool IsUnderWay() const { return *_count > 0; }

private:
    std::shared_ptr<int> _count = std::make_shared<int>(0);
};

}  // namespace homeroom::host
