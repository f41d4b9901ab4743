#pragma once

#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IPanelManagementService;
class IShopUnlockModel;

/// Where an element of the HUD is drawn: not at all, below the panels or above them.
enum class HudStateItem { Hidden = 10, Underlay = 20, Overlay = 30 };

struct HudState {
    HudStateItem Cash = HudStateItem::Overlay;
    HudStateItem Reputation = HudStateItem::Overlay;
    HudStateItem Schedule = HudStateItem::Overlay;
    HudStateItem SuperCash = HudStateItem::Overlay;
    HudStateItem AdBubbles = HudStateItem::Overlay;
    HudStateItem RightHud = HudStateItem::Overlay;
    bool Settings = true;
    bool SchoolOverview = true;
};

class IHudModel {
public:
    virtual ~IHudModel() = default;
    /// A new subscriber hears the latest state first.
    virtual rx::Observable<homeroom::HudState> HudState() const = 0;
};

struct HudModelDeps {
    IDisposer& _disposer;
    IPanelManagementService& _panelManagementService;
    IShopUnlockModel& _shopUnlockModel;
};

/// Derives the HUD's state from the top-most panel.
class HudModel final : public IHudModel, public IInitializable, private HudModelDeps {
public:
    using Deps = HudModelDeps;
    explicit HudModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<homeroom::HudState> HudState() const override { return _hudState; }

private:
    void Rebuild();

    rx::ReplaySubject<homeroom::HudState> _hudState{1};
};

}  // namespace homeroom
