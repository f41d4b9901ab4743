#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IAudioService;
class ILanguageSettingsPanelController;
class IUserInfoService;
class OutwardLinks;
class SettingsPanelView;

struct SettingsPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<SettingsPanelView>& _panel;
    ILanguageSettingsPanelController& _languagePanel;
    IAudioService& _audioService;
    OutwardLinks& _links;
    IUserInfoService& _userInfoService;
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
    void WriteUs();
    void RateUs();
};

}  // namespace homeroom
