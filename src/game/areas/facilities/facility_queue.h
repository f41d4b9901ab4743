#pragma once

#include <functional>

#include "game/areas/ids/area_id.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IQueuePool;

/// Lets one student out of the area's queue in every frame in which `hasRoom` holds.
/// Throws `InvalidOperationException` for an area without a queue.
[[nodiscard]] rx::Disposable ServeQueue(IQueuePool& queues, AreaId id, const rx::Observable<>& frames,
                                        std::function<bool()> hasRoom);

}  // namespace homeroom
