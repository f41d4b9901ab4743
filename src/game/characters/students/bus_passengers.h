#pragma once

#include <vector>

#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"

namespace homeroom {

/// Who rides which bus today. It changes only when a day starts.
class IBusPassengers {
public:
    virtual ~IBusPassengers() = default;

    virtual std::vector<Guid> Passengers() const = 0;
    /// By the ids of the buses that have been bought.
    virtual const OrderedMap<int, std::vector<Guid>>& StudentsByBus() const = 0;
};

}  // namespace homeroom
