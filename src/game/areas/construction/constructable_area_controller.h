/*
 * Declares the controller for the sign over a building site and the initializer that creates these
 * controllers. Services shared by all sites come in through Deps, while the click stream, view,
 * model and disposer of one site are passed separately by the factory. Two lifetimes matter: the
 * disposer lasts as long as the site's controller is in use, and _stateLifecycle is cleared at
 * each change of state.
 */
#pragma once

#include "app/ads/video_button_controller.h"
#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/construction/construction_status.h"
#include "platform/rx/observable.h"

namespace homeroom {

class ConstructableAreaView;
class ConstructableAreaViews;
class IAreaManagerCollection;
class IClassroomCountModel;
class IConstructableAreaModel;
class IConstructableAreaModelRepository;
class IConstructableAreaTrigger;
class IGameConfirmationService;
class IPrestigeCostProvider;
class IReputationModel;
class IRewardOverlayTrigger;
class ISmokeParticleEffectController;
class ISoundEffectService;
class ISpriteService;
class ITextBannerService;
class SchoolAreasView;
struct SchoolAreasConfig;

struct ConstructableAreaControllerDeps {
    const SchoolAreasConfig& _areasConfig;
    IConstructableAreaTrigger& _trigger;
    IAreaManagerCollection& _areaManagers;
    IClassroomCountModel& _classroomCount;
    IReputationModel& _reputation;
    IPrestigeCostProvider& _prestigeCosts;
    IGameConfirmationService& _confirmationService;
    ITextBannerService& _textBannerService;
    IRewardOverlayTrigger& _rewardOverlay;
    ISpriteService& _spriteService;
    ISmokeParticleEffectController& _smoke;
    ISoundEffectService& _soundEffectService;
    // A factory, because a new button controller is made each time a site enters the state under
    // construction.
    VideoButtonController::Factory _videoButtonFactory;
};

/// Ties the sign over one building site to its construction, state by state.
class ConstructableAreaController final : private ConstructableAreaControllerDeps {
public:
    using Deps = ConstructableAreaControllerDeps;
    // Subscribes to the construction state itself, so there is no separate start call. The view
    // and the model are kept by reference and must outlive the disposer's subscriptions.
    ConstructableAreaController(Deps deps, rx::Observable<> areaClicks, ConstructableAreaView& view,
                                IConstructableAreaModel& model, IDisposer& disposer);

private:
    // The single entry point for state changes; the Offer and Show methods below rely on the reset
    // it does first.
    void Show(ConstructionStatus status);
    void OfferConstruction();
    void ShowRequirement();
    void ShowCountdown();
    void OfferAdvert();
    void OfferFinishForGems();
    void Celebrate();
    // Runs when the reward overlay completes, not directly on the click.
    void Inaugurate();

    rx::Observable<> _areaClicks;
    ConstructableAreaView& _view;
    IConstructableAreaModel& _model;
    // Holds what belongs to the current state. Anything that must survive a state change has to go
    // elsewhere.
    CustomLifecycle _stateLifecycle;
};

struct ConstructableAreaInitializerDeps {
    IDisposer& _disposer;
    IConstructableAreaModelRepository& _constructions;
    SchoolAreasView& _schoolAreasView;
    ConstructableAreaViews& _views;
    // The arguments in this signature must match the constructor's parameters after Deps, in the
    // same order.
    di::Factory<ConstructableAreaController, rx::Observable<>, ConstructableAreaView&, IConstructableAreaModel&,
                IDisposer&>
        _controllerFactory;
};

/// Gives every construction its controller. It starts after the areas have.
class ConstructableAreaInitializer final : public IInitializable, private ConstructableAreaInitializerDeps {
public:
    using Deps = ConstructableAreaInitializerDeps;
    explicit ConstructableAreaInitializer(Deps deps) : Deps(deps) {}

    // Needs the constructions and both kinds of view to exist already.
    void Initialize() override;
};

}  // namespace homeroom
