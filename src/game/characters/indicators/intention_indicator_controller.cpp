/*
 * Decides when a bubble rises over a character, which icon it carries and how long it stays. A
 * change of intention starts a cycle of showing, pausing and checking again, which runs on a
 * single timer until the intention no longer calls for a bubble. Signals for an area or for trash
 * cut into that cycle once, after which it goes back to the current intention. The start of an
 * interaction timer stops the cycle altogether, until a new intention or signal arrives.
 */
#include "game/characters/indicators/intention_indicator_controller.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "game/characters/indicators/intention_indicator_config.h"
#include "game/characters/indicators/intention_indicator_view.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/stats/student_stats_config.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

/// A signal often comes with a change of intention, and has to win over it.
constexpr int SignalDelayFrames = 2;

}  // namespace

CharacterIntentionIndicatorController::CharacterIntentionIndicatorController(Deps deps, ICharacterModel& model,
                                                                             const CharacterView& character,
                                                                             IDisposer& disposer)
    : Deps(deps), _model(model), _character(character), _bubble(disposer) {
    _timer.AddTo(disposer);
    // The progress ring appears over the same spot, so the bubble makes way. The timer has to go
    // too, or the next check would bring a bubble back.
    _model.TimerProgress()
        .Where([](std::optional<float> progress) { return progress.has_value(); })
        .Subscribe([this] {
            _bubble.Reset();
            _timer.Clear();
        })
        .AddTo(disposer);
    // An overriding intention goes before the ordinary one for as long as it is set.
    rx::CombineLatest(_model.CurrentOverridingIntention(), _model.CurrentIntention())
        .Subscribe([this](std::optional<AreaId> overriding, AreaId intention) {
            ShowIntentionWhenActive(overriding.value_or(intention));
        })
        .AddTo(disposer);
    // Passes true without asking IsGainingStat, so the signalled area gets its bubble even if the
    // character is not there.
    _model.OnAreaIndicatorTriggered()
        .DelayFrame(SignalDelayFrames)
        .Subscribe([this](AreaId area) { ShowIntentionAlways(area, true); })
        .AddTo(disposer);
    _model.OnTrashIndicatorTriggered()
        .DelayFrame(SignalDelayFrames)
        .Subscribe([this] { ShowBubble(_config.TrashIcon, std::nullopt, _config.ShowDuration); })
        .AddTo(disposer);
}

void CharacterIntentionIndicatorController::ShowIntentionWhenActive(AreaId area) {
    // Returning here leaves a bubble that is still up to run its time. The check after its pause
    // then ends here as well and sets no new timer, which stops the cycle.
    if (area == AreaGlossary::None) return;
    if (std::ranges::count(_config.IntentionsToIgnore, _areasConfig.AreaDescriptionById(area).Type) > 0) return;
    ShowIntentionAlways(area, IsGainingStat(area));
}

void CharacterIntentionIndicatorController::ShowIntentionAlways(AreaId area, bool isGainingStat) {
    _timer.Clear();
    _bubble.Reset();
    const AreaDescription& description = _areasConfig.AreaDescriptionById(area);
    // An area without a stat has nothing to show. The timer is already cleared, so nothing happens
    // until the next intention or signal.
    if (!description.StatsDescription) return;
    // Not gaining yet, perhaps still on the way: no bubble, but the cycle goes on and checks again
    // after ShowDuration and RepeatInterval together.
    if (!isGainingStat) return PauseAfter(_config.ShowDuration);

    const IStudentStatModel* stats = _statModels.Find(_model.EntityId());
    // A character without a stat model, or an area that raises happiness, gets the plain icon
    // without an arrow.
    if (!stats || description.StatsDescription->StudentStatKind == StudentStatKind::Happiness) {
        return ShowBubble(IconOf(description), std::nullopt, _config.ShowDuration);
    }
    // Current happiness sets the bonus, and the bonus sets both the colour of the arrow and how
    // long the bubble stays.
    const StudyBonus bonus = stats->BonusByCurrentHappiness();
    ShowBubble(IconOf(description), _thresholdConfig.ColorForBonus(bonus),
               _thresholdConfig.CharacterIndicatorShowDurationByStudyBonus(bonus));
}

// The area must be able to give stats, its period must be running, and the character must be in
// the area it intends to be in. Contains goes before each lookup, so an area without such a model
// simply counts as not gaining.
bool CharacterIntentionIndicatorController::IsGainingStat(AreaId area) const {
    return _statsAreas.Contains(area) && _statsAreas.StatsAreaById(area).CanApplyStats().Value() &&
           _attendances.Contains(area) && _attendances.AreaAttendanceById(area).IsPeriodActive().Value() &&
           _model.CurrentCombinedIntention().Value() == _model.CurrentArea().Value();
}

// The area must have a StatsDescription, as the fallback reads it. ShowIntentionAlways returns
// early for those without.
const std::string& CharacterIntentionIndicatorController::IconOf(const AreaDescription& area) const {
    const auto found = _config.Icons.find(area.Type);
    return found != _config.Icons.end() ? found->second
                                        : _statsConfig.GetStatIcon(area.StatsDescription->StudentStatKind);
}

void CharacterIntentionIndicatorController::ShowBubble(std::string_view icon, std::optional<Color> arrowColor,
                                                       float duration) {
    // The trash signal comes straight here, so a bubble that is still up has to be given back
    // first.
    _bubble.Reset();
    IntentionIndicatorView& view = _viewPool.Spawn(_bubble);
    view.SetIcon(icon);
    view.SetStudyBonusColor(arrowColor);
    view.FloatUp(_character.Overhead(), duration, _bubble);
    PauseAfter(duration);
}

// With a duration of 2 and a RepeatInterval of 5, the bubble goes after 2 seconds and the
// intention is checked again after 7. The intention is read at that moment, so the cycle follows
// any change made meanwhile.
void CharacterIntentionIndicatorController::PauseAfter(float duration) {
    After(duration, [this] {
        _bubble.Reset();
        After(_config.RepeatInterval, [this] { ShowIntentionWhenActive(_model.CurrentCombinedIntention().Value()); });
    });
}

void CharacterIntentionIndicatorController::After(float realSeconds, std::function<void()> action) {
    // While the clock stands still every wait converts to nothing, and the bubbles would chase one another.
    const TimeSpan wait =
        std::max(_gameTimeProvider.RealTimeToGameTime(TimeSpan::FromSeconds(realSeconds)), TimeSpan::FromTicks(1));
    // Converted once, when the wait begins: at sixty game seconds to a real one, 2 seconds become
    // 120. Set drops the wait before it, so there is never more than one.
    _timer.Set(_gameTimeProvider.Timer(wait).Subscribe(std::move(action)));
}

}  // namespace homeroom
