/*
 * Opens the savegame panel from the HUD and loads or stores games from it. The panel's buttons are
 * wired once its view exists. Prepared files and the quick save take the same path: a text is
 * parsed, replaces the current savegame, and the scene is then reloaded.
 */
#include "ui/debug/savegames/cheat_savegames_controller.h"

#include <filesystem>

#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/scenes/scene_management_service.h"
#include "core/views/view_pool.h"
#include "platform/base/assets.h"
#include "platform/base/info_log.h"
#include "platform/device/shell.h"
#include "platform/files/preferences.h"
#include "ui/debug/savegames/cheat_savegames_view.h"

namespace homeroom {
namespace {

constexpr std::string_view SavegamesFolder = "debug/savegames";
constexpr std::string_view QuickSavePrefName = "QuickSave";

}  // namespace

void CheatSavegamesController::Initialize() {
    _hudButton.Button.OnClickAsObservable().Subscribe([this] { _panel.Open(); }).AddTo(_disposer);
    _panel.ViewInitialized().Subscribe([this](CheatSavegamesView& view) { Bind(view); }).AddTo(_disposer);
}

void CheatSavegamesController::Bind(CheatSavegamesView& view) {
    for (const std::string& path : assets::List(SavegamesFolder)) {
        auto& entry = _entryPool.Spawn(_disposer, view.Entries);
        // Shows the file name without folder and extension: debug/savegames/rich.json becomes
        // rich.
        entry.SetSavegameName(std::filesystem::path(path).stem().string());
        entry.LoadSavegameButton.OnClickAsObservable()
            .Subscribe([this, path] { Load(assets::Read(path)); })
            .AddTo(_disposer);
    }
    view.QuickSaveButton.OnClickAsObservable().Subscribe([this] { QuickSave(); }).AddTo(_disposer);
    // An empty slot reads as a text that is no savegame: its error is logged, and a new game starts.
    view.QuickLoadButton.OnClickAsObservable()
        .Subscribe([this] { Load(_preferences.GetString(QuickSavePrefName)); })
        .AddTo(_disposer);
}

void CheatSavegamesController::QuickSave() {
    // Converted once, so that the preferences and the clipboard get the same state.
    const std::string text = SavegameFormat::ToJson(_savegame);
    _preferences.SetString(QuickSavePrefName, text);
    _preferences.Save();
    _shell.SetClipboardText(text);
    info_log::Write("Copied Savegame to clipboard");
}

void CheatSavegamesController::Load(std::string_view text) {
    // Replaces first and reloads second, so that the reload finds the new savegame. The text may
    // be a temporary of the caller, valid only during this call.
    _replacer.ReplaceSavegame(_loader.LoadByText(text));
    _sceneManagementService.ReloadSavegame();
}

}  // namespace homeroom
