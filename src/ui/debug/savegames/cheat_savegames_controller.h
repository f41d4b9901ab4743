/*
 * Declares the controller that joins the savegame panel, its HUD button and the services that
 * load, replace and store a game. It is set up by Initialize, and everything after that is driven
 * by clicks.
 */
#pragma once

#include <string_view>

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

namespace device {
class IShell;
}
namespace files {
class Preferences;
}
class CheatSavegameEntryView;
class CheatSavegamesButtonView;
class CheatSavegamesView;
class ISavegame;
class ISavegameLoaderService;
class ISavegameReplacerService;
class ISceneManagementService;
template <class TView>
class IViewPool;

struct CheatSavegamesControllerDeps {
    IDisposer& _disposer;
    // Opens the panel and tells when its view is ready, so the controller does not hold the view
    // itself.
    IPanelControllerService<CheatSavegamesView>& _panel;
    CheatSavegamesButtonView& _hudButton;
    IViewPool<CheatSavegameEntryView>& _entryPool;
    ISavegame& _savegame;
    ISavegameLoaderService& _loader;
    ISavegameReplacerService& _replacer;
    ISceneManagementService& _sceneManagementService;
    files::Preferences& _preferences;
    device::IShell& _shell;
};

/// Replaces the running game by one of assets/debug/savegames, or by a quick save.
class CheatSavegamesController final : public IInitializable, private CheatSavegamesControllerDeps {
public:
    using Deps = CheatSavegamesControllerDeps;
    explicit CheatSavegamesController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Runs when the panel's view has been initialized, because the entries need it as their
    // parent.
    void Bind(CheatSavegamesView& view);
    void QuickSave();
    // Takes the text of a savegame, not a path or a name.
    void Load(std::string_view text);
};

}  // namespace homeroom
