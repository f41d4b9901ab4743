/*
 * Holds the state of one character's bubble: a loan from the shared pool and one timer for what
 * comes next. The model tells what the character intends, the area pools whether that brings a
 * stat right now, and the configurations which icon, colour and duration to use.
 */
#pragma once

#include <functional>
#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/ids/area_id.h"
#include "platform/math/color.h"

namespace homeroom {

class CharacterView;
class IAreaAttendanceModelPool;
class ICharacterModel;
class IGameTimeProvider;
class IntentionIndicatorView;
class IStatsAreaModelPool;
class IStudentStatModelRepository;
template <class TView>
class IViewPool;
struct AreaDescription;
struct CharacterIntentionIndicatorConfig;
struct SchoolAreasConfig;
struct StudentStatsConfig;
struct StudentStatThresholdConfig;

struct CharacterIntentionIndicatorControllerDeps {
    IViewPool<IntentionIndicatorView>& _viewPool;
    const CharacterIntentionIndicatorConfig& _config;
    const SchoolAreasConfig& _areasConfig;
    const StudentStatsConfig& _statsConfig;
    const StudentStatThresholdConfig& _thresholdConfig;
    IStudentStatModelRepository& _statModels;
    IAreaAttendanceModelPool& _attendances;
    IStatsAreaModelPool& _statsAreas;
    // The waits run on this clock, so they stand still when game time does.
    IGameTimeProvider& _gameTimeProvider;
};

/// Lets a bubble rise from a character again and again while it gains a stat, and once when it passes litter.
class CharacterIntentionIndicatorController final : private CharacterIntentionIndicatorControllerDeps {
public:
    using Deps = CharacterIntentionIndicatorControllerDeps;
    // The subscriptions capture this object, so it must live until the disposer ends. The same
    // goes for the model and the character, which are held by reference.
    CharacterIntentionIndicatorController(Deps deps, ICharacterModel& model, const CharacterView& character,
                                          IDisposer& disposer);

private:
    void ShowIntentionWhenActive(AreaId area);
    // Leaves out the checks for no area and for ignored types; the caller answers for them.
    void ShowIntentionAlways(AreaId area, bool isGainingStat);
    bool IsGainingStat(AreaId area) const;
    const std::string& IconOf(const AreaDescription& area) const;
    void ShowBubble(std::string_view icon, std::optional<Color> arrowColor, float duration);
    // Covers both the time a bubble is up and the gap behind it.
    void PauseAfter(float duration);
    void After(float realSeconds, std::function<void()> action);

    ICharacterModel& _model;
    const CharacterView& _character;
    // Resetting it gives the bubble back and ends its movement, while the controller can go on to
    // spawn another.
    CustomLifecycle _bubble;
    // Holds either the wait for the end of a bubble or the wait for the next check, never both.
    rx::SerialDisposable _timer;
};

}  // namespace homeroom
