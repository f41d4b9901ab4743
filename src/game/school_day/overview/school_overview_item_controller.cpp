/*
 * Drives one school's entry in the overview. Setup fills in the fixed parts and then binds
 * reputation, access and prestige, whose subscriptions keep the view current until the disposer
 * ends them. Clicks go to the item model or open a prestige offer, and a click that cannot succeed
 * is answered with a banner.
 */
#include "game/school_day/overview/school_overview_item_controller.h"

#include <cmath>

#include "core/views/view_factory.h"
#include "game/school_day/overview/school_overview_item_model.h"
#include "game/school_day/overview/school_overview_panel_view.h"
#include "game/school_day/prestige/prestige_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/schools/school_persistence.h"
#include "ui/banner/text_banner_service.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void SchoolOverviewItemController::Setup() {
    // The name is handed over as a key, the description already translated. Thumbnail and active
    // mark are set here once, and no subscription below renews them.
    _view.SetSchool(_config.SchoolNameKey, ScriptLocalization::Translate(_config.SchoolDescriptionKey),
                    _config.ThumbnailAt(_progressModel.GetPrestigeLevel(_config.SchoolId)));
    _view.SetActive(IsBeingPlayed());
    BindReputation();
    BindGoButton();
    BindPrestigeButton();
}

bool SchoolOverviewItemController::IsBeingPlayed() const {
    return _progressModel.CurrentSchoolId().Value() == _config.SchoolId;
}

// The school being played takes its reputation from the live model, any other from its own stored
// data. The choice is made once, at binding.
void SchoolOverviewItemController::BindReputation() {
    const auto reputation = IsBeingPlayed()
                                ? _reputationModel.Reputation()
                                : rx::ReadOnlyProperty(_schools.ByIdOrCreate(_config.SchoolId).Reputation());
    // Whole points only: 12.9 is shown as 12. It stays a double, since a stored reputation may lie past any int.
    reputation.Subscribe([this](double value) { _view.SetCurrentReputation(std::trunc(value)); }).AddTo(_disposer);
}

void SchoolOverviewItemController::BindGoButton() {
    // Both flags are needed together, since the button's state and its text depend on the pair.
    rx::CombineLatest(_model.IsUnlocked(), _model.CanUnlock())
        .Subscribe([this](bool isUnlocked, bool canUnlock) { ShowAccess(isUnlocked, canUnlock); })
        .AddTo(_disposer);
    _view.GoToSchoolButton.OnClickAsObservable().Subscribe([this] { _model.GoToSchool(); }).AddTo(_disposer);
    // A disabled button still reports clicks, on a stream of its own. Here that means the school
    // is neither unlocked nor ready to be unlocked.
    _view.GoToSchoolButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::NeedMoreReputation()); })
        .AddTo(_disposer);
}

// An unlocked school shows its level and the text to go there. A locked one shows level 0 and the
// reputation it needs, and its button works only once canUnlock is true.
void SchoolOverviewItemController::ShowAccess(bool isUnlocked, bool canUnlock) {
    _view.SetUnlocked(isUnlocked);
    _view.SetPrestigeLevel(isUnlocked ? _progressModel.GetPrestigeLevel(_config.SchoolId) : 0);
    _view.GoToSchoolButton.SetInteractable(isUnlocked || canUnlock);
    _view.SetGoToSchoolText(isUnlocked ? ScriptLocalization::Go()
                                       : LocalizationKeys::RequiredUnlock(_config.UnlockReputation, canUnlock));
}

void SchoolOverviewItemController::BindPrestigeButton() {
    // The requirement is asked for anew on each change rather than captured. At the highest level
    // its text gives way to the one for the maximum, whatever canPrestige says.
    const auto showRequirement = [this](bool canPrestige) {
        const int required = _prestigeModel.ReputationRequiredToPrestige(_config.SchoolId);
        _view.SetCanPrestige(canPrestige);
        _view.SetPrestigeText(_progressModel.IsMaxPrestige(_config.SchoolId)
                                  ? LocalizationKeys::MaxLevel()
                                  : LocalizationKeys::PrestigeReputation(required, canPrestige));
    };
    _prestigeModel.CanPrestige(_config.SchoolId).Subscribe(showRequirement).AddTo(_disposer);
    _view.PrestigeButton.OnClickAsObservable().Subscribe([this] { OfferPrestige(); }).AddTo(_disposer);
}

// Opens the offer even when the reputation falls short, so that the player can see what is needed.
// What it shows is read once, on the click, and does not follow later changes.
void SchoolOverviewItemController::OfferPrestige() {
    const SchoolId school = _config.SchoolId;
    // Comes before any view is made: at the highest level there is no next step to show, so a
    // banner is the whole answer.
    if (_progressModel.IsMaxPrestige(school)) return _textBannerService.ShowBanner(ScriptLocalization::MaxPrestige());

    const bool canPrestige = _prestigeModel.CanPrestige(school).Value();
    // Ends the previous offer's content before the new one joins the same lifecycle. Resetting
    // after Instantiate would take the new content down as well.
    _offerLifecycle.Reset();
    auto& content = _confirmationViewFactory.Instantiate(_offerLifecycle);
    const int level = _progressModel.GetPrestigeLevel(school);
    content.SetThumbnails(_config.ThumbnailAt(level), _config.PrestigeThumbnailAt(level));
    content.SetPrestigeLevel(level);
    content.SetRequiredText(
        LocalizationKeys::RequiredReputation(_prestigeModel.ReputationRequiredToPrestige(school), canPrestige));

    // With canPrestige false the confirmation is disabled, and the banner action is there to tell
    // the player why.
    _confirmationService.ShowConfirmationPanel({
        .ConfirmationText = ScriptLocalization::Prestige(),
        .ConfirmationAction = [this] { _progressModel.Prestige(); },
        .ConfirmationActionDisabled = [this] { _textBannerService.ShowBanner(ScriptLocalization::NeedMorePrestige()); },
        .HeaderText = ScriptLocalization::Prestige(),
        .ExtraContent = content,
        .ConfirmationEnabled = canPrestige,
    });
}

}  // namespace homeroom
