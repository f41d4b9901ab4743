/*
 * Starts the school tutorials and carries out the steps peculiar to them: the arrow in the
 * overview panel and the reward overlay. The departure step watches reputation, the exam panel and
 * other tutorials; the arrival step waits for a level to be initialised in the expected school.
 * Both claim the shared turn on the tutorial's disposer, which gives it back on disposal. The type
 * passed in selects the switch or the prestige variant throughout.
 */
#include "game/tutorials/schools/school_steps.h"

#include "app/application/application_service.h"
#include "core/lifetime/disposer.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/school_day/overview/school_overview_panel_initializer.h"
#include "game/school_day/prestige/prestige_reward_trigger.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/steps/serial_tutorial_mode.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_management_service.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

class ExamResultsPanelView;
class RewardOverlayPanelView;
class SchoolOverviewPanelView;

namespace {

using enum SchoolOverviewTutorialType;

/// Longer than the gap between two queued overlays.
constexpr TimeSpan OverlayGap = TimeSpan::FromSeconds(0.5);

// Both start steps go by this record: the departure step does not start once it is completed, and
// the arrival step completes it.
TutorialType FirstOfPair(SchoolOverviewTutorialType type) {
    return type == Switch ? TutorialType::SwitchSchoolsTutorial : TutorialType::PrestigeSchoolsTutorial;
}

}  // namespace

// One claim takes the count from 0 to 1, and its disposal takes it back to 0. The callback holds a
// copy of the property, which shares its value, so it does not depend on this object.
void SchoolTutorialTurn::ClaimUntil(IDisposer& disposer) {
    _holders.SetValue(_holders.Value() + 1);
    OnDisposal(disposer, [holders = _holders] { holders.SetValue(holders.Value() - 1); });
}

rx::Observable<bool> StartSchoolOverviewTutorialStep::StartEvent() {
    // The delay lets the exam that raised the reputation open its panel, and a new level's other tutorials go first.
    const auto changes =
        MergeAsUnit(_reputation.Reputation(), _panels.IsPanelOpenedAsObservable<ExamResultsPanelView>(),
                    _turn.Holders(), _serialMode.IsActive());
    // The check runs after the delay, on the values of that moment. The claim follows the check
    // directly, so when two steps come due together, the first raises the count and the second
    // finds the floor taken. A step's own claim likewise keeps a later change from claiming again.
    return RunOn(
        changes.DelayFrame(2).Where([this] { return IsDue(); }).Do([this] { _turn.ClaimUntil(_tutorialDisposer); }));
}

bool StartSchoolOverviewTutorialStep::IsDue() const {
    const bool isFloorFree = _turn.Holders().Value() == 0 && !_serialMode.IsActive().Value() &&
                             !_panels.IsPanelOpened<ExamResultsPanelView>();
    // Reaching the figure is enough: with 300 required, 299 waits and 300 starts.
    return isFloorFree && _reputation.Reputation().Value() >= RequiredReputation() &&
           !_tutorials[FirstOfPair(_type)].IsCompleted().Value();
}

// The figure is the second school's unlock reputation for `Switch`, and the first school's own
// next-level reputation for `Prestige`.
int StartSchoolOverviewTutorialStep::RequiredReputation() const {
    return _type == Switch ? _schools.SchoolById(SchoolGlossary::SecondSchool).UnlockReputation
                           : _progressConfig.GetReputationNeededForNextLevel(SchoolGlossary::FirstSchool, 1);
}

rx::Observable<bool> StartSchoolsOverviewTutorial2Step::StartEvent() {
    return RunOn(_applicationState.OnLevelInitialized().Where([this] { return HasArrived(); }).Do([this] {
        _turn.ClaimUntil(_tutorialDisposer);
        // Being here means the first tutorial has served its purpose, so its record is completed
        // even if the reload cut it short. From then on its `IsDue` is false.
        _tutorials[FirstOfPair(_type)].IsCompleted().SetValue(true);
    }));
}

bool StartSchoolsOverviewTutorial2Step::HasArrived() const {
    const SchoolId school = _progress.CurrentSchoolId().Value();
    if (_type == Switch) return school == SchoolGlossary::SecondSchool;
    // The level must be exactly 2: the first school at level 1 or 3 does not count as an arrival.
    return school == SchoolGlossary::FirstSchool && _progress.PrestigeLevel().Value() == 2;
}

void ShowTutorialArrowOnSchoolOverviewPanelTutorialStep::Start(IDisposer& stepDisposer) {
    const auto [button, clicks] = _type == Switch ? _provider.GetSwitchTutorialArrowProviderBySchoolId(_school)
                                                  : _provider.GetPrestigeTutorialArrowProviderBySchoolId(_school);
    PointUntil({PanelType::Of<SchoolOverviewPanelView>(), button}, clicks, stepDisposer);
}

void DisplayUnlockedSchoolRewardTutorial2Step::Start(IDisposer& stepDisposer) {
    // Copies of the subject share their subscribers, so the overlay's callback still completes the
    // step after this function has returned.
    const rx::Subject<> tappedAway;
    // An overlay that another panel replaces reports nothing.
    const auto replaced = ForPanel<RewardOverlayPanelView>(_panels.PanelClosed()).Delay(OverlayGap).Where([this] {
        // Say the overlay closes at 10.0 s. If one is open again at 10.5 s, that close is ignored
        // and the step goes on waiting; if none is, the step completes.
        return !_panels.IsPanelOpened<RewardOverlayPanelView>();
    });
    // Subscribed before the overlay is shown, so that an early tap or close is not missed.
    CompleteOn(MergeAsUnit(tappedAway, replaced), stepDisposer);

    RewardOverlayDto overlay = _type == Switch ? UnlockOverlay() : PrestigeOverlay();
    // Set after the overlay is built, since it replaces any callback the overlay came with.
    overlay.OnComplete = [tappedAway] { tappedAway.OnNext(); };
    _rewardOverlay.ShowOverlay(overlay);
}

RewardOverlayDto DisplayUnlockedSchoolRewardTutorial2Step::UnlockOverlay() const {
    const SchoolId school = SchoolGlossary::SecondSchool;
    return {
        .RewardType = RewardOverlayType::SchoolUnlocked,
        .RewardOverlayContent = _sprites.GetSchoolThumbnail(school),
        .HeaderText = ScriptLocalization::SchoolUnlockedTittle(),
        .DescriptionText = LocalizationKeys::UnlockedSchoolDescription(_schools.SchoolById(school).SchoolNameKey),
    };
}

RewardOverlayDto DisplayUnlockedSchoolRewardTutorial2Step::PrestigeOverlay() const {
    const SchoolId school = SchoolGlossary::FirstSchool;
    RewardOverlayDto overlay = PrestigeRewardOverlay(_schools.SchoolById(school), _progress.GetPrestigeLevel(school));
    // The same heading in every language.
    overlay.HeaderText = "School Prestige";
    return overlay;
}

}  // namespace homeroom
