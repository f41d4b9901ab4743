/*
 * Makes an area's queue when its model is first asked for, and returns the same one from then on.
 * The config decides which areas have a queue, and the layout gives its line. Model and view are
 * stored together, so the view exists once the model does.
 */
#include "game/characters/queues/queue_pool.h"

#include "game/areas/level/level_layout.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

bool HasQueue(const SchoolAreasConfig& areas, AreaId id) {
    const auto isIn = [id](const std::vector<AreaId>& ids) { return std::ranges::find(ids, id) != ids.end(); };
    return isIn(areas.BusStops) || isIn(areas.Wcs) || isIn(areas.Cafeterias);
}

CharacterQueueView QueueViewOf(const AreaLayout& area) {
    const QueueLayout& queue = area.Queue.value();
    CharacterQueueView view{.SlotDistance = queue.SlotDistance};
    for (const Spot& corner : queue.Corners) {
        // Corners are relative to the area: a corner at x 2 in an area at x 10 lies at 12.
        view.Corners.push_back(area.Position + corner.Position);
    }
    return view;
}

}  // namespace

IQueueModel* QueuePool::GetQueueModel(AreaId id) {
    if (const auto found = _queues.find(id); found != _queues.end()) return &found->second.Model;
    if (!HasQueue(_areasConfig, id)) return nullptr;
    // An unordered_map does not move its elements when it grows, so pointers and references given
    // out earlier stay valid.
    return &_queues.emplace(id, Queue{.View = QueueViewOf(_level.Area(id))}).first->second.Model;
}

const CharacterQueueView& QueuePool::GetQueueView(AreaId id) const {
    const auto found = _queues.find(id);
    if (found == _queues.end()) throw KeyNotFoundException("No queue has been made for " + id.ToString());
    return found->second.View;
}

}  // namespace homeroom
