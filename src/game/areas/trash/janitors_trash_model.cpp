/*
 * Keeps the list of litter and the janitors' claims in step. RequestClosestTrash hands out a piece
 * and notes the claim, RemoveTrash ends both and then sends the cleaner's id, and ITrashTrigger
 * splits that one stream by whether the id is empty.
 */
#include "game/areas/trash/janitors_trash_model.h"

#include "game/characters/facility_staff/janitor_position_repository.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {

rx::Observable<> ITrashTrigger::TrashCleanedByThePlayer() const {
    return TrashCleanedInAnyWay().Where([](Guid cleanerId) { return cleanerId == Guid::Empty(); }).AsUnit();
}

rx::Observable<Guid> ITrashTrigger::TrashCleanedByJanitor() const {
    return TrashCleanedInAnyWay().Where([](Guid cleanerId) { return cleanerId != Guid::Empty(); });
}

void JanitorsTrashModel::Initialize() {
    _dailyCycle.EndDay().Subscribe([this] { _claims.clear(); }).AddTo(_disposer);
}

void JanitorsTrashModel::RemoveTrash(const ITrashItemModel& trash, Guid cleanerId) {
    const auto listed = std::ranges::find(_active, &trash, &std::shared_ptr<ITrashItemModel>::get);
    // A piece that is no longer listed is not announced a second time.
    if (listed == _active.end()) return;
    // Claims are keyed by address, so an entry left behind could pass to a later piece at the same
    // address.
    _claims.erase(&trash);
    _active.RemoveAt(static_cast<int>(listed - _active.begin()));
    _cleaned.OnNext(cleanerId);
}

std::shared_ptr<ITrashItemModel> JanitorsTrashModel::RequestClosestTrash(Guid janitorId) {
    std::vector<std::shared_ptr<ITrashItemModel>> unclaimed;
    for (const auto& trash : _active) {
        const auto claim = _claims.find(trash.get());
        if (claim == _claims.end()) {
            unclaimed.push_back(trash);
        } else if (claim->second == janitorId) {
            // An existing claim wins over a nearer piece, so a janitor who asks again keeps the
            // same target.
            return trash;
        }
    }
    const PositionProvider* janitor = _janitorPositions.Find(janitorId);
    if (!janitor || unclaimed.empty()) return nullptr;

    const Vector3 position = (*janitor)();
    auto nearest =
        std::ranges::min(unclaimed, {}, [&](const auto& trash) { return glm::distance(trash->Position(), position); });
    _claims[nearest.get()] = janitorId;
    return nearest;
}

}  // namespace homeroom
