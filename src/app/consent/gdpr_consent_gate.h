#pragma once

#include <functional>

#include "platform/di/deps.h"
#include "platform/rx/disposable.h"

namespace homeroom {

class DataFolderGate;
class GdprConsentPanelView;
class IPlayerPrefs;
struct LinksConfig;
namespace device {
class IShell;
}

struct GdprConsentGateDeps {
    IDisposer& _disposer;
    IPlayerPrefs& _playerPrefs;
    const LinksConfig& _links;
    device::IShell& _shell;
    di::Lazy<GdprConsentPanelView> _panel;
    /// Asks first, where the data folder cannot be used at start.
    di::Optional<DataFolderGate> _dataFolderGate;
};

/// Holds the game back until the player has accepted the privacy policy and the terms, once on this device.
class GdprConsentGate final : public IInitializable, private GdprConsentGateDeps {
public:
    using Deps = GdprConsentGateDeps;
    GdprConsentGate(Deps deps, std::function<void()> startGame) : Deps(deps), _startGame(std::move(startGame)) {}

    void Initialize() override;

private:
    void Ask();
    void OnAcceptClick();

    std::function<void()> _startGame;
    /// What talks to the panel, which ends with consent.
    rx::CompositeDisposable _panelSubscriptions;
};

}  // namespace homeroom
