/*
 * Fills the build panel for an area and wires its button in one of two ways. A plain request binds
 * the panel to the area's model: requirements and price are redrawn as reputation and cash change,
 * and a tap starts the construction. A tutorial request shows a fixed, free offer and passes the
 * tap back to whoever asked. Both go through `Open` for the texts and the picture, and both tie
 * their subscriptions to the panel's visibility.
 */
#include "game/areas/construction/constructable_area_panel_controller.h"

#include "extensions/string_extensions.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/construction/constructable_area_panel_view.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/facilities/facility_initializer.h"
#include "game/areas/startup/area_manager.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/sprites/sprite_service.h"
#include "ui/style/colors.h"

namespace homeroom {
namespace {

constexpr double TutorialBuildSeconds = 5;
// Separates the entries of the requirements, which are shown as one string.
const std::string Gap = "   ";

std::string Requirement(std::string_view text, bool isMet) {
    return Colorize(text, isMet ? LVTColors::NavyBlue : LVTColors::Red);
}

/// A price that can be paid takes the button's own ink, which is dark while something else keeps it disabled.
std::string Price(double cost, double cash) {
    const std::string price = LocalizationKeys::Cash(cost);
    // Having exactly the price is enough: at a cost of 500, a cash of 500 keeps the plain text and
    // 499 turns it red.
    return cost <= cash ? price : Colorize(price, LVTColors::Red);
}

}  // namespace

void ConstructableAreaPanelController::Initialize() {
    // Requests arrive through subjects, which do not replay, so one raised before this
    // subscription is not heard.
    _trigger.OpenPanelTrigger().Subscribe([this](AreaId id) { Offer(id); }).AddTo(_disposer);
    _trigger.OpenPanelTutorialTrigger()
        .Subscribe([this](const BuildTutorialRequest& request) { OfferInTutorial(request); })
        .AddTo(_disposer);
}

void ConstructableAreaPanelController::Offer(AreaId id) {
    // Needs an area that has a model, which those existing from the start do not.
    IConstructableAreaModel& model = _constructions.ById(id);
    auto& view = Open(id);
    IDisposer& whileOpen = _panel.VisibilityLifecycle();

    model.CanStartConstruction()
        .Subscribe([&view](bool canStart) { view.BuildButton.SetInteractable(canStart); })
        .AddTo(whileOpen);
    view.BuildButton.OnClickAsObservable()
        .Subscribe([this, &model] {
            // Comes before closing, since closing ends the lifecycle that this handler itself
            // belongs to.
            model.StartConstruction();
            _panel.Close();
        })
        .AddTo(whileOpen);
    // A disabled button still reports taps, so the player learns why nothing happens.
    view.BuildButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(LocalizationKeys::RequirementsNotMet()); })
        .AddTo(whileOpen);
    // A change of either value redraws both texts. The state of the previous area is read at that
    // moment too, inside `RequiredText`.
    rx::CombineLatest(_reputation.Reputation(), _cashPersistence.Cash())
        .Subscribe([this, &view, &model](double reputation, double cash) {
            view.SetRequiredText(RequiredText(model.Requirements(), reputation));
            view.SetBuildButtonText(Price(model.Requirements().CashCost, cash));
        })
        .AddTo(whileOpen);
}

void ConstructableAreaPanelController::OfferInTutorial(const BuildTutorialRequest& request) {
    auto& view = Open(request.AreaId);
    // The tap comes after this call has returned, when `request` may be gone, so the handler keeps
    // its own copy of the subject. It leaves the model alone: no construction is started and no
    // cash is spent here.
    view.BuildButton.OnClickAsObservable()
        .Subscribe([this, proceed = request.Continue] {
            proceed.OnNext();
            _panel.Close();
        })
        .AddTo(_panel.VisibilityLifecycle());
    // The fixed five seconds stand in for the area's own construction time.
    view.SetRequiredText(LocalizationKeys::BuildPanelClock(TutorialBuildSeconds));
    view.SetBuildButtonText(ScriptLocalization::Free());
    // No model drives the button in this mode, so it has to be enabled by hand; an earlier `Offer`
    // may have left it disabled.
    view.BuildButton.SetInteractable(true);
}

ConstructableAreaPanelView& ConstructableAreaPanelController::Open(AreaId id) {
    _panel.Open();
    auto& view = _panel.View();
    const AreaDetails details = DetailsOf(id);
    view.SetLook(_looks.LookOf(_areasConfig.AreaDescriptionById(id)));
    view.SetAreaText(details.ConstructionName);
    view.SetDescriptionText(details.ConstructionDescriptionText);
    view.SetUpgradeText(details.ConstructionUpgradeText);
    view.SetAreaImagePreview(_spriteService.GetAreaBuildPreview(id));
    return view;
}

AreaDetails ConstructableAreaPanelController::DetailsOf(AreaId id) const {
    // This room takes its details from the config, so it has to be caught before the lookup of a
    // manager.
    if (id == AreaGlossary::TeachersRoom) return TeacherRoomDetails(_areasConfig);
    return _areaManagers.ManagerById(id).GetDetails(id);
}

std::string ConstructableAreaPanelController::RequiredText(const ConstructableAreaDescription& requirements,
                                                           double reputation) const {
    const double minimum = requirements.MinimumReputation(_prestigeCosts);
    // Reaching the minimum exactly counts as met: with a minimum of 40, a reputation of 40 is blue
    // and 39 is red. The build time is no condition and keeps its plain colour.
    std::string text = Requirement(LocalizationKeys::BuildPanelReputation(minimum), reputation >= minimum) + Gap +
                       LocalizationKeys::BuildPanelClock(double(requirements.ConstructionSeconds));
    // An area without a predecessor ends its requirements with the build time.
    if (const AreaId previous = requirements.PreviousConstructedArea; previous != AreaGlossary::None) {
        // A predecessor without a model counts as unlocked, so it shows as met.
        text += Requirement(Gap + DetailsOf(previous).StatLabel, _constructions.IsAreaUnlocked(previous));
    }
    return text;
}

}  // namespace homeroom
