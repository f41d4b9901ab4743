/*
 * Defines the shop's sections and the model through which other code opens the shop at a chosen
 * place. Callers use the OpenAt methods, and the scrolling code subscribes to the matching
 * OnJumpTo streams, so neither side needs to know the other.
 */
#pragma once

#include "platform/base/enum_names.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IOpenPanelService;
class IPanelManagementService;

enum class ShopSection {
    Default = 0,
    SpecialOffers = 1,
    ProfitBoostOffers = 2,
    IdleTimeOffers = 3,
    Gems = 4,
    InstantCash = 5,
};
// A new section must be added to this list too, since it is separate from the enum.
ENUM_NAMES(ShopSection, Default, SpecialOffers, ProfitBoostOffers, IdleTimeOffers, Gems, InstantCash);

/// The one way into the shop: opens it unless it is open, and asks it to show a section or a package's card.
class IShopModel {
public:
    virtual ~IShopModel() = default;

    virtual void OpenAt(ShopSection section) = 0;
    virtual void OpenAtIapId(int iapId) = 0;
    virtual void OpenAtIgpId(int igpId) = 0;
    // These streams carry events and hold no current value: a subscriber hears only of jumps
    // requested after it subscribed.
    virtual rx::Observable<ShopSection> OnJumpToShopSection() const = 0;
    virtual rx::Observable<int> OnJumpToIapId() const = 0;
    virtual rx::Observable<int> OnJumpToIgpId() const = 0;
};

struct ShopModelDeps {
    IOpenPanelService& _openPanelService;
    IPanelManagementService& _panelManagementService;
};

class ShopModel final : public IShopModel, private ShopModelDeps {
public:
    using Deps = ShopModelDeps;
    explicit ShopModel(Deps deps) : Deps(deps) {}

    void OpenAt(ShopSection section) override;
    void OpenAtIapId(int iapId) override;
    void OpenAtIgpId(int igpId) override;
    // Handing out the subject as an Observable lets others listen, while only this class can emit.
    rx::Observable<ShopSection> OnJumpToShopSection() const override { return _onJumpToShopSection; }
    rx::Observable<int> OnJumpToIapId() const override { return _onJumpToIapId; }
    rx::Observable<int> OnJumpToIgpId() const override { return _onJumpToIgpId; }

private:
    void Open();

    // One subject for each kind of target. Store and gem packages both use int ids, so a shared
    // stream could not tell store package 5 from gem package 5.
    rx::Subject<ShopSection> _onJumpToShopSection;
    rx::Subject<int> _onJumpToIapId;
    rx::Subject<int> _onJumpToIgpId;
};

}  // namespace homeroom
