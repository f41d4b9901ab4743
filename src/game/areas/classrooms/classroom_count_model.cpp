/*
 * Counts the classrooms in use and publishes the number as a ClassroomCount. Nothing is counted
 * until the introduction tutorial is completed; from then on a change in the number of
 * constructions triggers a recount, and between recounts the combined flags keep the value
 * current.
 */
#include "game/areas/classrooms/classroom_count_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

void ClassroomCountModel::Initialize() {
    IfTrue(_tutorials[TutorialType::Introduction1Tutorial].IsCompleted())
        .Take(1)
        .SelectMany([this] { return _constructions.Elements().ObserveCountChanged(true); })
        .Subscribe([this] { Recount(); })
        .AddTo(_disposer);
}

void ClassroomCountModel::Recount() {
    // Initial classrooms enter as constant true flags. With two of them and three constructions,
    // one of which is functional, the count is 3.
    std::vector<rx::ReadOnlyProperty<bool>> inUse(_areas.InitialClassrooms().size(), rx::ReadOnlyProperty(true));
    for (const AreaId id : _areas.ConstructableClassrooms()) {
        if (const auto* construction = _constructions.Find(id)) inUse.push_back(construction->IsFunctional());
    }
    // Drops the subscription to the previous set of flags, which would otherwise go on writing
    // _count beside the new one.
    _functionalWatch.Reset();
    rx::CombineLatest(inUse)
        .Subscribe([this](const std::vector<bool>& flags) {
            const auto count = std::ranges::count(flags, true);
            // The cast below does no range check, so Limit itself and anything above it is refused
            // here.
            if (count >= ToInt(ClassroomCount::Limit)) {
                throw ArgumentOutOfRangeException("ClassroomCount: " + std::to_string(count));
            }
            _count.SetValue(static_cast<homeroom::ClassroomCount>(count));
        })
        .AddTo(_functionalWatch);
}

}  // namespace homeroom
