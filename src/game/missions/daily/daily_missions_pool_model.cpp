/*
 * Keeps the daily mission slots supplied with new missions, once per local date. Initialize builds
 * a model for each stored slot and runs BeginDay, which runs again at every midnight. BeginDay
 * compares stored dates with today, so a restart on the same day draws nothing new. The stored
 * reroll date guards the draw, and each slot's own LastReset guards its reset.
 */
#include "game/missions/daily/daily_missions_pool_model.h"

#include "app/time/time_service.h"
#include "core/random/random_range_provider.h"
#include "extensions/reactive_extensions.h"
#include "game/missions/data/missions_data.h"
#include "game/missions/persistence/mission_feature_persistence.h"

namespace homeroom {

void DailyMissionsPoolModel::Initialize() {
    const auto& stored = _persistence.DailyMissionSlotPersistences();
    while (stored.Count() < TargetMissionSlotCount) {
        _persistence.AddDailyMissionSlot({});
    }
    // Has to come before BeginDay, which serves only the models already in _slots.
    ObserveEntries(stored)
        .Subscribe([this](const std::shared_ptr<DailyMissionSlotPersistence>& slot) {
            _slots.push_back(_slotFactory.Create(*slot));
        })
        .AddTo(_disposer);
    BeginDay();
    _localTimeService.Midnight().Subscribe([this] { BeginDay(); }).AddTo(_disposer);
}

rx::ReadOnlyProperty<double> DailyMissionsPoolModel::SecondsUntilReset() const {
    return _localTimeService.SecondsUntilMidnight();
}

void DailyMissionsPoolModel::BeginDay() {
    const DateTime today = _localTimeService.Now().Date();
    // A draw that throws leaves the old date in place, so the next BeginDay draws again.
    if (_persistence.LastMissionReroll() < today) {
        Draw();
        _persistence.SetLastMissionReroll(today);
    }
    for (const auto& slot : _slots) {
        if (slot->LastReset() < today) slot->QueueMissionReset();
    }
}

void DailyMissionsPoolModel::Draw() {
    auto candidates = _data.GetDailyMissionRequirementTypePairs();
    const auto ruleOut = [&](MissionRequirementType type) {
        std::erase_if(candidates, [type](const auto& candidate) { return candidate.RequirementType == type; });
    };
    // The active types of all slots go first, or the first slot could draw a type that the third
    // still holds.
    for (const auto& slot : _slots) {
        if (const auto mission = slot->ActiveMission().Value()) ruleOut(mission->MissionDto().RequirementType);
    }
    for (const auto& slot : _slots) {
        if (candidates.empty()) throw InvalidOperationException("There are too few types of daily missions.");
        // Copied, because ruleOut erases the drawn entry from candidates before its MissionId is
        // used.
        const DailyMissionCandidate drawn = candidates[_random.Range(0, int(candidates.size()))];
        ruleOut(drawn.RequirementType);
        slot->QueueMission(drawn.MissionId);
    }
}

}  // namespace homeroom
