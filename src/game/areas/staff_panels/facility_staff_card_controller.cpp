/*
 * Connects one staff card's view with its model. Changes in the model redraw the whole card, and
 * clicks on the button either buy, directly or after a confirmation, or explain why buying is not
 * possible. The controller holds no state of its own: each handler reads the model's current
 * values.
 */
#include "game/areas/staff_panels/facility_staff_card_controller.h"

#include "game/areas/staff_panels/facility_staff_card_model.h"
#include "game/areas/staff_panels/facility_staff_card_view.h"
#include "game/characters/staff/staff_config.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "platform/text/format.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

StaffJanitorCardController::StaffJanitorCardController(Deps deps, StaffJanitorCardView& view,
                                                       IFacilityStaffCardModel& model, IDisposer& disposer)
    : Deps(deps), _view(view), _model(model) {
    // Premium status and figure are set once, as they don't change during the card's life. All
    // that can change goes through Refresh.
    view.SetIsPremium(model.IsPremium());
    view.SetFigure(_staffConfig.ByVisualVariant(model.VisualVariant()).Preview());
    view.AnimationTriggerBecomeBored();
    // The properties already hold values, so the first Refresh comes with the subscription and
    // fills the card. Name and duration are not observed; they are read again whenever one of
    // these five changes.
    rx::CombineLatest(model.IsHired(), model.Level(), model.IsMaxLevel(), model.Cost(), model.CanBuy())
        .Subscribe([this] { Refresh(); })
        .AddTo(disposer);
    view.ActionButton.OnClickAsObservable().Subscribe([this] { Act(); }).AddTo(disposer);
    view.ActionButton.OnClickNonInteractableAsObservable().Subscribe([this] { Refuse(); }).AddTo(disposer);
}

void StaffJanitorCardController::Refresh() {
    _view.SetNoStaffAssigned(!_model.IsHired().Value());
    _view.SetStaffName(_model.Name());
    // The same words in every language.
    _view.SetStaffStats(text::Format(text::CurrentCulture(), "Lvl.{0} {1}{2}s", _model.Level().Value(),
                                     InLineSprite::Clock, _model.ActionDuration()));
    _view.SetActionButtonText(ButtonText());
    // A premium card below the highest level stays clickable even without enough gems, so that the
    // click reaches the confirmation panel, which is told whether the price can be paid.
    _view.ActionButton.SetInteractable(!_model.IsMaxLevel().Value() && (_model.CanBuy().Value() || _model.IsPremium()));
}

std::string StaffJanitorCardController::ButtonText() const {
    using namespace LocalizationKeys;
    // Comes first because at the highest level the model still reports a cost, which must not be
    // offered.
    if (_model.IsMaxLevel().Value()) return ScriptLocalization::Max();
    const double cost = _model.Cost().Value();
    const bool canBuy = _model.CanBuy().Value();
    if (_model.IsHired().Value()) return _model.IsPremium() ? PremiumUpgrade(cost, canBuy) : Upgrade(cost, canBuy);
    return _model.IsPremium() ? PremiumHire(cost, canBuy) : Hire(cost, canBuy);
}

void StaffJanitorCardController::Act() {
    // A cash purchase needs no confirmation. The button is clickable here only while the cash
    // suffices.
    if (!_model.IsPremium()) return _model.Upgrade();
    _confirmationService.ShowPremiumPurchaseConfirmationPanel(
        _model.Cost().Value(), _model.CanBuy().Value(),
        _model.IsHired().Value() ? ScriptLocalization::Upgrade() : ScriptLocalization::Hire(),
        [this] { _model.Upgrade(); });
}

void StaffJanitorCardController::Refuse() {
    // Below the highest level only a cash card can have a disabled button, so the banner can speak
    // of cash.
    if (_model.IsMaxLevel().Value()) return;
    _textBannerService.ShowBanner(_model.IsHired().Value() ? LocalizationKeys::NotEnoughCash()
                                                           : ScriptLocalization::NotEnoughCashForHiring());
}

}  // namespace homeroom
