/*
 * Holds what opening and closing a panel need whatever its view class: a factory for the view, the
 * view once it exists, and a lifecycle for the time it is visible. Callers receive the events as
 * observables, so only the driver can emit them.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/rx/property.h"
#include "ui/panels/panel_open_strategy.h"
#include "ui/panels/panel_type.h"

namespace homeroom {

class IClosePanelService;
class IOpenPanelService;

struct PanelDriverDeps {
    IDisposer& _disposer;
    IPanelManagementService& _panelManagementService;
    IOpenPanelService& _openPanelService;
    IClosePanelService& _closePanelService;
};

/// The work of a `PanelControllerService`, which is the same for every kind of view.
class PanelDriver : private PanelDriverDeps {
public:
    PanelDriver(PanelDriverDeps deps, PanelType type, PanelOpenStrategy strategy,
                std::function<IPanelView&()> makeView);

    IPanelView& View();
    rx::Observable<IPanelView*> ViewInitialized() const { return _view; }
    void Open();
    rx::Observable<IPanelView*> OnOpened() const { return _onOpened; }
    void Close();
    rx::Observable<> OnClosed() const { return _onClosed; }
    IDisposer& VisibilityLifecycle() { return _visibilityLifecycle; }

private:
    void End();

    PanelType _type;
    PanelOpenStrategy _strategy;
    // Returns a reference, so the view is owned elsewhere and the driver only points to it.
    std::function<IPanelView&()> _makeView;
    rx::Property<IPanelView*> _view{rx::NoValue};
    // May use the inherited `_disposer`, since base classes are initialized before members.
    CustomLifecycle _visibilityLifecycle{_disposer};
    rx::Subject<IPanelView*> _onOpened;
    rx::Subject<> _onClosed;
    bool _hasEnded = false;
};

}  // namespace homeroom
