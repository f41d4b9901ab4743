/*
 * Declares the controller that connects the cloud-save panel's view to its mediator. Initialize
 * sets up the lasting subscriptions; from then on OnStatusChanged drives the private methods, and
 * _page bounds the lifetime of whatever they bind for one status.
 */
#pragma once

#include "backend/cloud_save/savegame_meta_data.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

namespace device {
struct DeviceInfo;
}
class CloudSaveMasterPanelView;
class IButton;
class ICloudSavePanelMediator;
class ICloudSaveStatusProvider;
class IPanelManagementService;
class IUiInteractionEventBus;
class OutwardLinks;
// Declaring the enum without its values is enough to pass it by value here, and spares this header
// the mediator's.
enum class CloudSavePanelStatus;
struct CloudSavePanelConfig;
struct UiInteraction;

// Held by reference, so each of these must outlive the controller.
struct CloudSaveMasterPanelControllerDeps {
    const CloudSavePanelConfig& _config;
    IPanelControllerService<CloudSaveMasterPanelView>& _panel;
    IPanelManagementService& _panelManagementService;
    ICloudSavePanelMediator& _mediator;
    ICloudSaveStatusProvider& _statusProvider;
    IUiInteractionEventBus& _interactionBus;
    OutwardLinks& _links;
    const device::DeviceInfo& _device;
    IDisposer& _disposer;
};

/// Shows the page that the mediator selects, opening the panel if need be.
class CloudSaveMasterPanelController final : public IInitializable, private CloudSaveMasterPanelControllerDeps {
public:
    using Deps = CloudSaveMasterPanelControllerDeps;
    explicit CloudSaveMasterPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Whether a button can be pressed as soon as its page appears, or only after the configured
    // ButtonDelay.
    enum class Ready { AtOnce, AfterDelay };

    void OnStatusChanged(CloudSavePanelStatus status);
    void BindTexts(CloudSaveMasterPanelView& view);
    void BindButtons(CloudSaveMasterPanelView& view, CloudSavePanelStatus status);
    void Bind(IButton& button, Ready ready, const UiInteraction& interaction, std::function<void()> action);
    void Open();

    // Is reset on every status change. It can take _disposer because the Deps base is initialized
    // before the members.
    CustomLifecycle _page{_disposer};
    /// What the conflict page shows of the cloud's savegame.
    SavegameMetaDataDto _shownRemote;
};

}  // namespace homeroom
