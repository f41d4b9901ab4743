/*
 * Builds the tree of dependency scopes and ties it to the engine's scenes. Each scope has a slot
 * in `Game`, a pointer that is null while the scope is not running, and a scene finds its parent
 * through the parent's slot at the moment it loads. Control runs from the init scene to the
 * project, which asks for the savegame, and on through the savegame and game scopes to a level.
 * The project is the one scope that is no scene: `Game` owns it.
 */
#include "app/composition/game.h"

#include "app/composition/level_installer.h"
#include "app/composition/project_installer.h"
#include "app/composition/scene_installers.h"
#include "app/scenes/scene_initializers.h"
#include "app/scenes/scene_management_service.h"
#include "game/school_day/ids/school_id.h"
#include "platform/di/container.h"
#include "platform/host/scene_loader.h"
#include "platform/widgets/stage.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/translations.h"

namespace homeroom {
namespace {

using Installer = std::function<void(di::Container&)>;

/// A scene is a scope: loading installs and starts it, unloading ends it. It stands in `slot` meanwhile.
class Scope final : public host::IScene {
public:
    // The slot is filled before anything is installed, so code that runs during installation or
    // start-up can already reach this container through it.
    Scope(di::Container& parent, di::Container*& slot) : _container(&parent), _slot(slot) { _slot = &_container; }
    // Empties the slot before the container member is destroyed, so nobody finds a scope that is
    // being torn down. This also happens if installing or starting throws.
    ~Scope() override { _slot = nullptr; }

    static std::unique_ptr<Scope> Start(di::Container& parent, di::Container*& slot, const Installer& install) {
        auto scope = std::make_unique<Scope>(parent, slot);
        install(scope->_container);
        scope->_container.Start();
        return scope;
    }

private:
    di::Container _container;
    di::Container*& _slot;
};

class Game final : public host::IGame {
public:
    explicit Game(di::Container& platform) : _platform(&platform), _scenes(platform.Resolve<host::SceneLoader>()) {
        // The language and the translator are set before the first scene loads, and the scenes are
        // registered before one is asked for.
        RestoreLanguage(platform.Resolve<files::Preferences>(), platform.Resolve<device::DeviceInfo>().LanguageCode);
        platform.Resolve<widgets::Stage>().SetTranslator(Translations::ForLabel);
        RegisterScenes();
        _scenes.Load(static_cast<int>(SceneIndex::Init)).Subscribe().Detach();
    }

    di::Container& InnermostScope() override {
        // Ordered from the innermost scope outwards, so the first filled slot wins. The init,
        // loading screen and loader scopes are left out.
        for (auto* scope : {_level, _game, _savegame, _project}) {
            if (scope) return *scope;
        }
        return *_platform;
    }

private:
    void RegisterScenes() {
        Register(SceneIndex::Init, _platform, _init,
                 [this](auto& scope) { InstallInitScene(scope, [this] { StartProject(); }); });
        Register(SceneIndex::LoadingScreen, _project, _loadingScreen, InstallLoadingScreen);
        Register(SceneIndex::SavegameLoader, _project, _savegameLoader, InstallSavegameLoaderScene);
        Register(SceneIndex::Savegame, _project, _savegame,
                 [this](auto& scope) { InstallSavegameScene(scope, LoadedSavegame()); });
        Register(SceneIndex::Game, _savegame, _game, InstallGameScene);
        for (const SchoolId school : SchoolGlossary::All) {
            for (int prestige = 1; prestige <= LevelsPerSchool; ++prestige) {
                // Every school and prestige level shares the `_level` slot, so a second level
                // cannot load until the first has gone. The installer copies `school` and
                // `prestige`, as it runs long after the loop.
                Register(LevelSceneOf(SceneIndex(SchoolGlossary::SceneIndexOf(school)), prestige), _game, _level,
                         [=](auto& scope) { InstallLevel(scope, school, prestige); });
            }
        }
    }

    void Register(SceneIndex index, di::Container* const& parent, di::Container*& slot, Installer install) {
        // Captures the slots by reference because most are still null at registration; their
        // values are read when the scene loads. `Game` must therefore stay at one address.
        _scenes.Register(static_cast<int>(index), [&parent, &slot, install] {
            // Loading the game scene without a savegame scope fails here, and so does loading a
            // scene whose slot is taken.
            if (!parent || slot) throw InvalidOperationException("A scene was loaded out of turn.");
            return Scope::Start(*parent, slot, install);
        });
    }

    /// The savegame's scope plays what the loader's scene loaded, and loads nothing itself.
    std::shared_ptr<ISavegame> LoadedSavegame() const {
        if (!_savegameLoader) throw InvalidOperationException("The savegame's scope starts from the loader's scene.");
        // The result is shared, so the savegame stays alive after the loader's scene is unloaded.
        return _savegameLoader->Resolve<SavegameSceneInitializer>().Loaded();
    }

    /// Nothing of the game exists before the player's consent.
    void StartProject() {
        // `Start` has filled `_project` by the time it returns, which the next line relies on.
        _projectScope = Scope::Start(*_platform, _project, InstallProject);
        _project->Resolve<ISceneManagementService>().InitializeSavegame();
    }

    di::Container* _platform;
    di::Container* _init = nullptr;
    di::Container* _project = nullptr;
    di::Container* _loadingScreen = nullptr;
    di::Container* _savegameLoader = nullptr;
    di::Container* _savegame = nullptr;
    di::Container* _game = nullptr;
    di::Container* _level = nullptr;
    host::SceneLoader& _scenes;
    // Declared last and so destroyed first, while the slot that its destructor clears is still
    // there.
    std::unique_ptr<Scope> _projectScope;
};

}  // namespace

// The game keeps a pointer to the engine's container, so the engine has to outlive it.
std::unique_ptr<host::IGame> MakeGame(host::Engine& engine) {
    return std::make_unique<Game>(engine.Services());
}

}  // namespace homeroom
