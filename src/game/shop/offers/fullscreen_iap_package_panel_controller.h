/*
 * Declares the controller between the selected package and the fullscreen offer view. It keeps no
 * state of its own: the selection stays in the model, the looks in the config and the price in the
 * package.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class FullscreenIapPackagePanelView;
class IFullscreenIapPackageModel;
class IIapPackageCollectionModel;
class IIapService;
class INetworkConnectionService;
struct FullscreenIapPackageOfferConfig;

struct FullscreenIapPackagePanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<FullscreenIapPackagePanelView>& _panel;
    IFullscreenIapPackageModel& _model;
    const FullscreenIapPackageOfferConfig& _offerConfig;
    IIapPackageCollectionModel& _packages;
    INetworkConnectionService& _networkConnectionService;
    IIapService& _iapService;
};

/// Shows the selected offer until the player buys it or the connection drops.
class FullscreenIapPackagePanelController final : public IInitializable,
                                                  private FullscreenIapPackagePanelControllerDeps {
public:
    using Deps = FullscreenIapPackagePanelControllerDeps;
    explicit FullscreenIapPackagePanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Makes the subscriptions that last as long as `_disposer`, so it should run once for a view.
    void Bind(FullscreenIapPackagePanelView& view);
    // Needs a selected package that has offer settings, and can run any number of times because it
    // only overwrites values.
    void Fill(FullscreenIapPackagePanelView& view);
    void OnPurchaseButtonClicked();
};

}  // namespace homeroom
