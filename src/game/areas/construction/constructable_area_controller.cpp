/*
 * Drives the sign over a building site from the state of its construction. Each state change
 * clears the subscriptions of the previous state and sets up those of the new one, so a handler
 * can rely on its state being the current one. User input goes to the model or to a panel, and the
 * model's next state comes back through the same subscription. The initializer at the end creates
 * one such controller per construction.
 */
#include "game/areas/construction/constructable_area_controller.h"

#include "extensions/enumerable_extensions.h"
#include "extensions/string_extensions.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/startup/area_manager.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/audio/sound_effect_service.h"
#include "ui/banner/text_banner_service.h"
#include "ui/effects/smoke_particle_effect.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/sprites/sprite_service.h"
#include "ui/style/colors.h"

namespace homeroom {

ConstructableAreaController::ConstructableAreaController(Deps deps, rx::Observable<> areaClicks,
                                                         ConstructableAreaView& view, IConstructableAreaModel& model,
                                                         IDisposer& disposer)
    : Deps(deps), _areaClicks(std::move(areaClicks)), _view(view), _model(model), _stateLifecycle(disposer) {
    // Comes last because Show uses the members set above. It is tied to the outer disposer, not to
    // _stateLifecycle, which Show resets and which would take this subscription with it.
    _model.ConstructionState().Subscribe([this](ConstructionStatus status) { Show(status); }).AddTo(disposer);
}

void ConstructableAreaController::Show(ConstructionStatus status) {
    // Must precede the Offer and Show calls below, since they add to this same lifecycle;
    // resetting later would remove what they have just set up.
    _stateLifecycle.Reset();
    _view.SetState(status);
    switch (status) {
        case ConstructionStatus::NotConstructed:
            OfferConstruction();
            ShowRequirement();
            break;
        case ConstructionStatus::UnderConstruction:
            OfferAdvert();
            ShowCountdown();
            OfferFinishForGems();
            break;
        case ConstructionStatus::CanInaugurate:
            _view.OnBuildReadyClicked().Subscribe([this] { Celebrate(); }).AddTo(_stateLifecycle);
            break;
        // Once built, the sign needs nothing beyond the view state set above.
        case ConstructionStatus::IsConstructed:
        case ConstructionStatus::HasStaffAssigned: break;
    }
}

void ConstructableAreaController::OfferConstruction() {
    const AreaId id = _model.Id();
    _view.SetBuildDescription(_areaManagers.ManagerById(id).GetDetails(id).ConstructionName);
    _model.CanStartConstruction()
        .Subscribe([this](bool canStart) { _view.SetCanStartConstruction(canStart); })
        .AddTo(_stateLifecycle);
    // The sound is attached before the merge, so it plays for clicks on the area but not for those
    // on the build button. Both open the same panel.
    _areaClicks.Do([this] { _soundEffectService.Play(SoundEffectId::ButtonDefault); })
        .Merge(_view.OnBuildClicked())
        .Subscribe([this, id] { _trigger.ShowBuildArea(id); })
        .AddTo(_stateLifecycle);
}

void ConstructableAreaController::ShowRequirement() {
    // Of the classrooms, only the next one says what it needs.
    const int classroomsBefore = IndexOf(_areasConfig.Classrooms, _model.Id());
    rx::CombineLatest(_classroomCount.ClassroomCount(), _model.CanStartConstruction())
        .Subscribe([this, classroomsBefore](ClassroomCount count, bool canStart) {
            _view.SetNextRequirementsVisible(ToInt(count) >= classroomsBefore && !canStart);
        })
        .AddTo(_stateLifecycle);
    _reputation.Reputation()
        .Subscribe([this](double reputation) {
            // Fetched anew for each reputation value, because the minimum also depends on the
            // prestige costs. A reputation equal to the minimum is enough and shows white.
            const double minimum = _model.Requirements().MinimumReputation(_prestigeCosts);
            _view.SetNextRequirementsText(Colorize(LocalizationKeys::BuildPanelReputation(minimum),
                                                   reputation >= minimum ? LVTColors::White : LVTColors::Red));
        })
        .AddTo(_stateLifecycle);
}

void ConstructableAreaController::ShowCountdown() {
    _view.SetConstructionTotalSeconds(_model.Requirements().ConstructionSeconds);
    _model.RemainingConstructionSeconds()
        .Subscribe([this](double seconds) { _view.SetConstructionRemainingSeconds(seconds); })
        .AddTo(_stateLifecycle);
    _model.BuildTimeSkipped()
        .Subscribe([this](const BuildTimeSkippedAnimationDto& skip) {
            // The animation belongs to the state, so it ends if the state changes while it runs.
            // The skip itself is not lost, as the model also applies it after a time limit of its
            // own.
            _stateLifecycle.Add(_view.StartSkipTimeAnimation(skip));
        })
        .AddTo(_stateLifecycle);
}

void ConstructableAreaController::OfferAdvert() {
    const auto onResult = [this](RewardedVideoResult result) {
        // Any other result, such as an advert that was not watched to the end, leaves the
        // construction time unchanged.
        if (result == RewardedVideoResult::Finished) _model.SkipSomeTimeFromConstruction();
    };
    _videoButtonFactory.Create(RewardedVideoPlacement::SkipBuildTime, _view.SkipBuildTimeAdButton, onResult,
                               _stateLifecycle);
    // Visibility and interactability come from different rules in the model: the first from the
    // remaining time and the cooldown, the second from the number of skips used.
    _model.IsShowingSkipSomeConstructionTime()
        .Subscribe([this](bool showing) { _view.SetSkipBuildTimeAdIsVisible(showing); })
        .AddTo(_stateLifecycle);
    _model.RemainingSkipBuildTimeCooldownSeconds()
        .Subscribe([this](double seconds) { _view.SetSkipBuildTimeCooldown(seconds); })
        .AddTo(_stateLifecycle);
    _model.IsActiveSkipSomeConstructionTime()
        .Subscribe([this](bool active) { _view.SkipBuildTimeAdButton.SetInteractable(active); })
        .AddTo(_stateLifecycle);

    // This button is there to explain the wait. It stays non-interactable, and the separate stream
    // for clicks on such a button answers with the remaining cooldown.
    _view.SkipBuildTimeCooldownButton.SetInteractable(false);
    _view.SkipBuildTimeCooldownButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] {
            const double seconds = _model.RemainingSkipBuildTimeCooldownSeconds().Value();
            _textBannerService.ShowBanner(LocalizationKeys::SkipBuildTimeCooldownMessage(seconds));
        })
        .AddTo(_stateLifecycle);
}

void ConstructableAreaController::OfferFinishForGems() {
    _view.FinishBuildTimeButton.OnClickAsObservable()
        .Subscribe([this] {
            // Cost and affordability are read at the click and stay as they are in the open panel.
            // On confirmation the model checks again and charges its cost of that moment; if the
            // construction has ended meanwhile, it charges nothing.
            _confirmationService.ShowPremiumPurchaseConfirmationPanel(
                _model.FinishConstructionGemsCost().Value(), _model.CanFinishConstructionForGems().Value(),
                ScriptLocalization::Buy(), [this] { _model.FinishConstructionForGems(); });
        })
        .AddTo(_stateLifecycle);
    rx::CombineLatest(_model.FinishConstructionGemsCost(), _model.CanFinishConstructionForGems())
        .Subscribe([this](double cost, bool canFinish) {
            _view.SetFinishBuildTimeButtonCost(LocalizationKeys::FinishBuild(cost, canFinish));
        })
        .AddTo(_stateLifecycle);
}

void ConstructableAreaController::Celebrate() {
    const AreaDescription& area = _areasConfig.AreaDescriptionById(_model.Id());
    // The model is left in CanInaugurate while the overlay is up. The state moves on in
    // OnComplete, so a player who quits before that finds the building still ready to inaugurate.
    _rewardOverlay.ShowOverlay({
        .RewardType = RewardOverlayType::AreaUnlocked,
        .RewardOverlayContent = _spriteService.GetAreaBuildPreview(_model.Id()),
        .HeaderText = ScriptLocalization::BuildComplete(),
        .DescriptionText = LocalizationKeys::AreaConstructionComplete(area.Name(), area.SubName()),
        .OnComplete = [this] { Inaugurate(); },
    });
}

void ConstructableAreaController::Inaugurate() {
    // The state changes first, and the smoke and the sound then accompany the finished building.
    _model.InaugurateConstruction();
    for (const Vector3 position : _view.SmokePuffList())
        _smoke.PlayEffect(position);
    _soundEffectService.Play(SoundEffectId::FinishedConstruction);
}

void ConstructableAreaInitializer::Initialize() {
    // Goes through the constructions once, so one that is added afterwards gets no controller
    // here.
    for (const auto& model : _constructions.Elements()) {
        const AreaId id = model->Id();
        _controllerFactory.Create(_schoolAreasView.GetAreaView(id).OnClickAsObservable(),
                                  _views.GetConstructableAreaView(id), *model, _disposer);
    }
}

}  // namespace homeroom
