#pragma once

#include <unordered_map>

#include "game/areas/ids/area_id.h"
#include "game/characters/queues/character_queue_view.h"
#include "game/characters/queues/queue_model.h"

namespace homeroom {

struct LevelLayout;
struct SchoolAreasConfig;

/// The queues of the cafeteria, the WC and the bus stop. They last as long as the level.
class IQueuePool {
public:
    virtual ~IQueuePool() = default;

    /// Null for an area that has no queue.
    virtual IQueueModel* GetQueueModel(AreaId id) = 0;
    /// Throws `KeyNotFoundException` unless `GetQueueModel` has given out the area's queue.
    virtual const CharacterQueueView& GetQueueView(AreaId id) const = 0;
};

struct QueuePoolDeps {
    const SchoolAreasConfig& _areasConfig;
    const LevelLayout& _level;
};

class QueuePool final : public IQueuePool, private QueuePoolDeps {
public:
    using Deps = QueuePoolDeps;
    explicit QueuePool(Deps deps) : Deps(deps) {}

    IQueueModel* GetQueueModel(AreaId id) override;
    const CharacterQueueView& GetQueueView(AreaId id) const override;

private:
    struct Queue {
        QueueModel Model;
        CharacterQueueView View;
    };

    std::unordered_map<AreaId, Queue> _queues;
};

}  // namespace homeroom
