/*
 * Puts rows in the debug console that change what the screen shows: the HUD, the language and the
 * safe area. AddOptions only registers functions. They run later, when a row is used or refreshed,
 * and work on the views and services that the containers refer to. The localization part also
 * keeps a timer, which must be restarted whenever one of its settings changes.
 */
#include "ui/debug/cheats/screen_cheats.h"

#include "ui/debug/fps/fps_profiler_view.h"
#include "ui/debug/savegames/cheat_savegames_view.h"
#include "ui/hud/hud_view.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/translations.h"
#include "ui/screen/safe_area_helper.h"

namespace homeroom {
namespace {

// A step adds to the current value and does not snap to tens: 143 goes to 153, and 295 stops at
// 300.
constexpr NumberRange InsetRange{0, 300, 10};

// On means hidden, so reading and writing both invert the visibility.
void AddHiddenSwitch(CheatOptions& options, std::string name, const widgets::Item& item) {
    options.Switch(
        std::move(name), [item] { return !item.Visible(); }, [item](bool hidden) { item.SetVisible(!hidden); });
}

// The test area takes both insets at once, so changing one means passing the other along, as
// setTop and setBottom do.
void SetInsets(double top, double bottom) {
    SafeAreaHelper::SetTestSafeArea({{static_cast<float>(top), static_cast<float>(bottom)}});
}

}  // namespace

void HudCheatContainer::AddOptions(CheatOptions& options) {
    options.Category("Hud");
    options.Switch(
        "HudHidden", [this] { return _hud.Alpha() == 0; },
        [this](bool hidden) {
            _hud.SetAlpha(hidden ? 0 : 1);
            // At alpha 0 the HUD is still in place, so it must also stop blocking the pointer, or
            // it would catch taps unseen.
            widgets::Group(_hud).SetBlocksPointer(!hidden);
        });
    AddHiddenSwitch(options, "SavegameButtonHidden", _savegameButton);
    AddHiddenSwitch(options, "FpsHidden", _fpsView);
}

void LocalizationCheatsContainer::AddOptions(CheatOptions& options) {
    const auto setCycling = [this](bool isCycling) {
        _isCycling = isCycling;
        RestartCycling();
    };
    const auto setSpeed = [this](double seconds) {
        _cycleSeconds = seconds;
        RestartCycling();
    };
    options.Category("Localization");
    options.Switch("LocaleCycling", [this] { return _isCycling; }, setCycling);
    options.Number("LocaleCycleSpeed", [this] { return _cycleSeconds; }, setSpeed, {.Min = 0.1, .Increment = 0.1});
    options.Button("SetEnglish", [this] { _localizationService.SetCurrentLanguageCode("en"); });
    options.Button("SetGerman", [this] { _localizationService.SetCurrentLanguageCode("de"); });
}

void LocalizationCheatsContainer::RestartCycling() {
    // Ends the old timer first, so that a new speed does not leave two timers running.
    _cycling.Reset();
    if (!_isCycling) return;
    const auto nextLanguage = [this] {
        const auto& languages = Translations::Languages();
        // The index is the cycle's own and ignores the language now set: with three languages it
        // runs 1, 2, 0, 1, and goes on from there after a pause.
        _languageIndex = (_languageIndex + 1) % languages.size();
        _localizationService.SetCurrentLanguageCode(languages[_languageIndex].Code);
    };
    rx::Interval(TimeSpan::FromSeconds(_cycleSeconds)).Subscribe(nextLanguage).AddTo(_cycling);
}

void SafeAreaCheatContainer::AddOptions(CheatOptions& options) {
    using namespace SafeAreaHelper;
    const auto setTop = [](double top) { SetInsets(top, BottomSafeAreaHeight()); };
    const auto setBottom = [](double bottom) { SetInsets(TopSafeAreaHeight(), bottom); };
    options.Category("Safe Area");
    options.Number("CurrentTopSafeArea", TopSafeAreaHeight, setTop, InsetRange);
    options.Number("CurrentBottomSafeArea", BottomSafeAreaHeight, setBottom, InsetRange);
    // An empty optional takes the test area away, which is not the same as insets of 0.
    options.Button("ResetSafeArea", [] { SetTestSafeArea(std::nullopt); });
    options.Button("SetIphone11ProMax", [] { SetInsets(100, 75); });
    options.Button("SetIphone11ProMax2", [] { SetInsets(143, 114); });
}

}  // namespace homeroom
