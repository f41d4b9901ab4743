/*
 * Declares the controller behind the build panel and the services it draws on. `Initialize` has to
 * run before requests are heard; from then on they lead to `Offer` or `OfferInTutorial`, which
 * both begin with `Open`. The controller adds no fields of its own, so what belongs to one showing
 * of the panel lives in its subscriptions.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ConstructableAreaPanelView;
class IAreaManagerCollection;
class ICashPersistence;
class IConstructableAreaModelRepository;
class IConstructableAreaTrigger;
class IPrestigeCostProvider;
class IReputationModel;
class ISpriteService;
class ITextBannerService;
struct AreaDetails;
struct AreaLooksConfig;
struct BuildTutorialRequest;
struct ConstructableAreaDescription;
struct SchoolAreasConfig;

struct ConstructableAreaPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<ConstructableAreaPanelView>& _panel;
    IConstructableAreaTrigger& _trigger;
    const SchoolAreasConfig& _areasConfig;
    const AreaLooksConfig& _looks;
    IConstructableAreaModelRepository& _constructions;
    IAreaManagerCollection& _areaManagers;
    IReputationModel& _reputation;
    IPrestigeCostProvider& _prestigeCosts;
    ICashPersistence& _cashPersistence;
    ISpriteService& _spriteService;
    ITextBannerService& _textBannerService;
};

/// Introduces an unbuilt area, says what it takes, and starts its construction.
class ConstructableAreaPanelController final : public IInitializable, private ConstructableAreaPanelControllerDeps {
public:
    using Deps = ConstructableAreaPanelControllerDeps;
    explicit ConstructableAreaPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Offer(AreaId id);
    void OfferInTutorial(const BuildTutorialRequest& request);
    // Leaves the requirements, the price and the button's state unset, so the caller has to supply
    // these three.
    ConstructableAreaPanelView& Open(AreaId id);
    AreaDetails DetailsOf(AreaId id) const;
    // The caller passes the reputation in, so the text matches the value that caused the redraw.
    std::string RequiredText(const ConstructableAreaDescription& requirements, double reputation) const;
};

}  // namespace homeroom
