/*
 * Declares the cheat containers for the HUD, the languages and the safe area. Each one hands its
 * options to the console through AddOptions and must outlive them, since the registered functions
 * point back into it.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class CheatSavegamesButtonView;
class FpsProfilerView;
class HudView;
class IDisposer;
class ILocalizationService;

struct HudCheatContainerDeps {
    HudView& _hud;
    CheatSavegamesButtonView& _savegameButton;
    FpsProfilerView& _fpsView;
};

/// Clears the screen, for pictures.
class HudCheatContainer final : public ICheatContainer, private HudCheatContainerDeps {
public:
    using Deps = HudCheatContainerDeps;
    explicit HudCheatContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

struct LocalizationCheatsContainerDeps {
    IDisposer& _disposer;
    ILocalizationService& _localizationService;
};

/// Cycling through the languages shows up texts that do not fit.
class LocalizationCheatsContainer final : public ICheatContainer, private LocalizationCheatsContainerDeps {
public:
    using Deps = LocalizationCheatsContainerDeps;
    explicit LocalizationCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;

private:
    // Applies _isCycling and _cycleSeconds, so call it after changing either. With cycling off it
    // only stops the timer, and the language stays as it is.
    void RestartCycling();

    bool _isCycling = false;
    // Seconds between two switches, so a larger number cycles more slowly.
    double _cycleSeconds = 0.5;
    size_t _languageIndex = 0;
    // Can use _disposer here because the base with the dependencies is initialized before the
    // members.
    CustomLifecycle _cycling{_disposer};
};

/// Pretends that the screen has a notch.
class SafeAreaCheatContainer final : public ICheatContainer {
public:
    void AddOptions(CheatOptions& options) override;
};

}  // namespace homeroom
