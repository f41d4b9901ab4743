/*
 * Declares the language panel's controller and the narrow interface through which other code opens
 * it. The services arrive as one struct, which the controller inherits privately and so uses like
 * fields of its own.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ILocalizationService;
class ISceneManagementService;
class LanguageOptionView;
class LanguageSettingsPanelView;
class SettingsPanelView;
struct Language;
template <class TView>
class IViewPool;

// The settings panel needs only this, so it stays unaware of the option pool and the scene reload.
class ILanguageSettingsPanelController {
public:
    virtual ~ILanguageSettingsPanelController() = default;
    virtual void DisplayPanel() = 0;
};

// Holds nothing but references, so the services must outlive the controller, and forward
// declarations are enough above.
struct LanguageSettingsPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<LanguageSettingsPanelView>& _panel;
    IPanelControllerService<SettingsPanelView>& _settingsPanel;
    IViewPool<LanguageOptionView>& _optionPool;
    ILocalizationService& _localizationService;
    ISceneManagementService& _sceneManagementService;
};

/// Lists the languages. Choosing one reloads the level, so that every text is built again.
class LanguageSettingsPanelController final : public ILanguageSettingsPanelController,
                                              public IInitializable,
                                              private LanguageSettingsPanelControllerDeps {
public:
    using Deps = LanguageSettingsPanelControllerDeps;
    // Deps is the base class, so this copies the references into it.
    explicit LanguageSettingsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void DisplayPanel() override { _panel.Open(); }

private:
    void BindOption(LanguageOptionView& option, const Language& language);
    void OnLanguageSelected(std::string_view code);
};

}  // namespace homeroom
