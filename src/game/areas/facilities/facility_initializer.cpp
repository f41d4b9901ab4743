/*
 * Sets up the facilities of a school in two steps. Before construction it creates an area's
 * interaction points in random order, each with its unlocked state and duration. After
 * construction it fetches the facility's models and queues the start of its behaviour tree. It
 * also supplies the texts for the construction panel.
 */
#include "game/areas/facilities/facility_initializer.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/cafeteria/cafeteria_model.h"
#include "game/areas/cafeteria/serving_table_model.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/facilities/facilities_pool.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/interaction_point_unlocked_provider.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/school_day/schools/school_areas_config.h"
#include "platform/loop/random.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

AreaDetails TeacherRoomDetails(const SchoolAreasConfig& descriptions) {
    AreaDetails details;
    details.ConstructionName = descriptions.AreaDescriptionById(AreaGlossary::TeachersRoom).Name();
    details.ConstructionDescriptionText = ScriptLocalization::BuildFacilityHireTeachers();
    return details;
}

bool FacilityInitializer::CanHandle(AreaId id) const {
    // Bus stops are turned down here even when they are listed among the facilities.
    return Contains(_areas.Facilities(), id) && !Contains(_areas.BusStops(), id);
}

void FacilityInitializer::InitializePreConstructed(AreaId id, DelayedTasks&) {
    std::vector<std::pair<const UpgradeableItemView*, int>> shuffled;
    for (const UpgradeableItemView& item : _views.GetAreaView(id).UpgradeableItems()) {
        for (int index = 0; index < std::ssize(item.InteractionPoints()); ++index) {
            // Each pair goes in at a random place, and the + 1 lets that be the end. With two
            // pairs present, the places are 0, 1 and 2.
            shuffled.emplace(shuffled.begin() + _random.Next(static_cast<int>(shuffled.size()) + 1), &item, index);
        }
    }
    auto& points = _interactableAreas.Create(id, AreaType::Facility).InteractionPointPool();
    for (const auto& [item, index] : shuffled) {
        // Only the order of creation is shuffled. A point keeps its own item and index, on which
        // its unlocked state and duration depend.
        points.CreateInteractionPoint(PointSettings(item->ItemId(), index), item->Position().x);
    }
}

void FacilityInitializer::InitializePostConstructed(AreaId id, DelayedTasks& delayedTasks) {
    // If this is the first request for the id, it also makes the facility's other models.
    IAreaAttendanceModel& attendance = _facilities.FacilityById(id).AttendanceModel;
    IBehaviourTreeModel& tree = _behaviourFactory.Create(id);
    // The tree exists from here on but starts only when the task runs. The task holds references
    // to both models, not copies, so they must still be alive then.
    delayedTasks.push([&] { attendance.StartAttendanceBehaviourTree(tree); });
}

AreaDetails FacilityInitializer::GetDetails(AreaId id) const {
    // The label names happiness for every facility, whatever stat its description gives.
    constexpr auto Stat = StudentStatKind::Happiness;
    const std::string statLabel = StudentStatTexts::BuildPanelStudentStat(Stat) + " " + ToLabel(Stat, _localization);
    return {
        .ConstructionName = _descriptions.AreaDescriptionById(id).Name(),
        .ConstructionDescriptionText = ScriptLocalization::UpgradeThisFacilityToIncreaseYourHappiness(),
        .ConstructionUpgradeText = statLabel,
        .StatLabel = statLabel,
    };
}

InteractionPointSettings FacilityInitializer::PointSettings(AreaItemId itemId, int index) {
    // A serving table takes both its unlocked state and its duration from the serving table model,
    // by index alone, so this case has to return before the general one.
    if (_cafeteria.IsServingTable(itemId)) {
        return {itemId, index, _servingTable.GetUnlockedState(index), _servingTable.GetInteractionTimeSeconds(index)};
    }
    // Only points in the WC get a duration from the config. Points elsewhere get 0 seconds.
    const double seconds = itemId.AreaId == _areas.WcId() ? _config.FacilityInteractionDuration : 0;
    return {itemId, index, _unlockedProvider.GetUnlockedState(itemId, index, _disposer), rx::ReadOnlyProperty(seconds)};
}

}  // namespace homeroom
