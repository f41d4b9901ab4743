/*
 * Shows a group of stat bars over a student while a common switch is on. Turning it on borrows a
 * view and ties each bar to one stat; turning it off resets the scope that holds the view, its
 * movement and the subscriptions.
 */
#include "game/characters/indicators/student_stat_indicator.h"

#include "game/characters/character/character_view.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {
namespace {

// The order is the order of the bars. Schools other than the first share the second set.
std::array<StudentStatKind, StudentStatIndicatorView::BarCount> ShownStats(SchoolId school) {
    using enum StudentStatKind;
    if (school == SchoolGlossary::FirstSchool) return {Happiness, Literature, Science, History, Art};
    return {Happiness, Languages, Calculus, ArtsCrafting, Biology};
}

}  // namespace

StudentStatIndicatorController::StudentStatIndicatorController(Deps deps, const IStudentStatModel& stats,
                                                               const CharacterView& character, IDisposer& disposer)
    : Deps(deps), _shown(disposer) {
    // Stats and character are captured by reference and must last until the disposer ends.
    ShowSingleStats()
        .Subscribe([this, &stats, &character](bool show) { show ? Show(stats, character) : _shown.Reset(); })
        .AddTo(disposer);
}

// One property for all controllers, made at the first call, so it concerns every student at once.
const rx::Property<bool>& StudentStatIndicatorController::ShowSingleStats() {
    static const rx::Property<bool> show;
    return show;
}

void StudentStatIndicatorController::Show(const IStudentStatModel& stats, const CharacterView& character) {
    StudentStatIndicatorView& view = _viewPool.Spawn(_shown);
    view.Follow(character.Overhead()).AddTo(_shown);
    // The school is read at each showing, so bars that are already up keep their stats.
    const auto kinds = ShownStats(_progressModel.CurrentSchoolId().Value());
    for (size_t index = 0; index < kinds.size(); ++index) {
        // Bars take a share of the limit: a stat at half of StatLimit sets its bar to 0.5.
        stats.GetStatByKind(kinds[index])
            .Subscribe(
                [bar = view.Bars[index]](float value) { bar.SetValue(value / StudentStatThresholdConfig::StatLimit); })
            .AddTo(_shown);
    }
}

}  // namespace homeroom
