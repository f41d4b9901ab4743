/*
 * Declares the settings panel's controller and the services it needs. Initialize is its one public
 * operation besides construction; all else runs from the subscriptions made there.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

namespace device {
struct DeviceInfo;
}
class IAudioService;
class ICloudSavePanelMediator;
class ICloudSaveSaver;
class IIapService;
class ILanguageSettingsPanelController;
class IUiInteractionEventBus;
class IUserInfoService;
class OutwardLinks;
class SettingsPanelView;
struct ServicesConfig;

// The controller inherits these references privately, so its methods use them by name and callers
// cannot reach them. It owns none of them, and they must outlive it. A new service needs a field
// here and a forward declaration above.
struct SettingsPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<SettingsPanelView>& _panel;
    ILanguageSettingsPanelController& _languagePanel;
    IAudioService& _audioService;
    OutwardLinks& _links;
    IIapService& _iapService;
    // Read for the platform alone, to decide whether purchases can be restored.
    const device::DeviceInfo& _device;
    IUserInfoService& _userInfoService;
    // Read for whether there is a cloud save at all.
    const ServicesConfig& _services;
    ICloudSavePanelMediator& _cloudSaveMediator;
    ICloudSaveSaver& _cloudSaveSaver;
    IUiInteractionEventBus& _interactionBus;
};

/// The player's switches, and the ways out of the game.
class SettingsPanelController final : public IInitializable, private SettingsPanelControllerDeps {
public:
    using Deps = SettingsPanelControllerDeps;
    explicit SettingsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void BindSwitches(SettingsPanelView& view);
    void BindLinks(SettingsPanelView& view);
    void BindCloudSave(SettingsPanelView& view);
    void OpenCloudSave();
    void WriteUs();
    void RateUs();
    void RestorePurchases();
};

}  // namespace homeroom
