/*
 * Copies a teacher's state into a card in one pass, all within the constructor. The helpers turn
 * stored levels and an area id into what the view expects. Nothing subscribes to the teacher, so a
 * card that should show a change has to be filled again. Only a timer outlives the constructor,
 * tied to the caller's disposer.
 */
#include "game/areas/staff_panels/staff_card_controller.h"

#include "core/random/random_range_provider.h"
#include "extensions/dictionary_extensions.h"
#include "game/areas/staff_panels/staff_card_view.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

constexpr int MaxBoredDelayMilliseconds = 2500;

/// The teacher's own subjects in their stored order, then the rest of the school's.
std::vector<StaffStatLevel> CurrentStats(const IStaffPersistence& teacher, const SchoolAreasConfig& areas) {
    // Happiness is stored among the subject levels but shown on its own, so it is left out. If the
    // school has five subjects and the teacher stores two of them plus Happiness, the result is
    // those two, then the other three at level 0.
    const auto& levels = teacher.StatBonusLevels();
    std::vector<StaffStatLevel> stats;
    for (const auto& [kind, level] : levels) {
        if (kind != StudentStatKind::Happiness) stats.push_back({kind, level});
    }
    for (const StudentStatKind kind : areas.SchoolStats()) {
        if (!levels.contains(kind)) stats.push_back({kind});
    }
    return stats;
}

// No area means no subject, and the card then fades none of its cells.
std::optional<StudentStatKind> SubjectOf(AreaId area, const SchoolAreasConfig& areas) {
    if (area == AreaGlossary::None) return std::nullopt;
    return areas.StatsAreaDescriptionById(area).StudentStatKind;
}

std::string AssignedToText(AreaId area, const SchoolAreasConfig& areas) {
    return area == AreaGlossary::None ? "" : LocalizationKeys::AssignedTo(areas.AreaDescriptionById(area).Name());
}

}  // namespace

StaffCardController::StaffCardController(Deps deps, StaffCardView& view, const IStaffPersistence& teacher, AreaId area,
                                         IDisposer& disposer) {
    // A card can be filled more than once: the staff tab marks its own as vacant, so the mark is
    // taken off before a teacher is shown.
    view.SetNoStaffAssigned(false);
    view.SetStaffName(teacher.Name());
    view.SetIsPremium(teacher.IsPremium().Value());
    view.SetStats(CurrentStats(teacher, deps._areasConfig), SubjectOf(area, deps._areasConfig));
    view.SetHappiness(GetOrDefault(teacher.StatBonusLevels(), StudentStatKind::Happiness));
    view.SetAssignedToText(AssignedToText(teacher.AssignedArea().Value(), deps._areasConfig));
    view.SetFigure(deps._staffConfig.ByVisualVariant(teacher.VisualVariant().Value()).Preview());
    // The random delay keeps cards filled together from playing the animation in step. The
    // callback holds a reference to the view, so the disposer must not outlast it.
    rx::Timer(TimeSpan::FromMilliseconds(deps._random.Range(0, MaxBoredDelayMilliseconds)))
        .Subscribe([&view] { view.AnimationTriggerBecomeBored(); })
        .AddTo(disposer);
}

}  // namespace homeroom
