/*
 * Ties an area's queue to a frame signal, looking the queue up once and then using it in each
 * frame.
 */
#include "game/areas/facilities/facility_queue.h"

#include "game/characters/queues/queue_model.h"
#include "game/characters/queues/queue_pool.h"

namespace homeroom {

rx::Disposable ServeQueue(IQueuePool& queues, AreaId id, const rx::Observable<>& frames,
                          std::function<bool()> hasRoom) {
    IQueueModel* queue = queues.GetQueueModel(id);
    if (!queue) throw InvalidOperationException("QueueModel not found");
    // The lambda keeps a bare pointer, so the queue must outlive the subscription.
    return frames.Subscribe([queue, hasRoom = std::move(hasRoom)] {
        if (queue->QueueLength() > 0 && hasRoom()) queue->TryDequeue(1);
    });
}

}  // namespace homeroom
