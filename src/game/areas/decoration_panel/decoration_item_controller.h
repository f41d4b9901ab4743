/*
 * Declares the controller behind one decoration tile, along with the switch for what happens when
 * premium currency runs short. The constructor does all the binding, so creating an instance
 * through the factory is enough to bring a tile to life. The factory's caller supplies the view,
 * flow, covering, area and disposer.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "platform/rx/subject.h"

namespace homeroom {

class DecorationItemView;
class IDecoratedAreaFacade;
class IGameConfirmationService;
class IRewardOverlayTrigger;
class ITextBannerService;
class SchoolAreasView;
struct DecorationDto;

/// Whether a player who lacks gems is led to the shop, or only told so.
enum class SCFlow { Enabled = 0, Disabled = 1 };

struct DecorationItemControllerDeps {
    IDecoratedAreaFacade& _decorations;
    SchoolAreasView& _schoolAreasView;
    IGameConfirmationService& _confirmationService;
    IRewardOverlayTrigger& _rewardOverlay;
    ITextBannerService& _textBannerService;
};

/// Sells, selects and previews one covering. A preview stays until the disposer ends.
class DecorationItemController final : private DecorationItemControllerDeps {
public:
    using Deps = DecorationItemControllerDeps;
    using Factory =
        di::Factory<DecorationItemController, DecorationItemView&, SCFlow, const DecorationDto&, AreaId, IDisposer&>;
    DecorationItemController(Deps deps, DecorationItemView& view, SCFlow flow, const DecorationDto& decoration,
                             AreaId area, IDisposer& disposer);

private:
    void BindBuyButton(DecorationItemView& view, IDisposer& disposer);
    void BindSelectButton(DecorationItemView& view, IDisposer& disposer);
    void RequestPremiumPurchase();
    void Purchase();
    void Preview();

    SCFlow _flow;
    // Kept by reference, so the config entry must outlive this controller.
    const DecorationDto& _decoration;
    AreaId _area;
    // Read once at construction; unlike _canBuy, it does not follow later changes.
    double _price;
    rx::ReadOnlyProperty<bool> _canBuy;
    // Carries the player's yes from the confirmation dialog back to Purchase.
    rx::Subject<> _confirmed;
    bool _wasPreviewed = false;
};

}  // namespace homeroom
