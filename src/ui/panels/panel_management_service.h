#pragma once

#include "core/reactive/reactive_sequences.h"
#include "platform/host/probe.h"
#include "platform/rx/property.h"
#include "ui/panels/panel_type.h"

namespace homeroom {

/// A panel, as the stack sees it.
class IPanelView {
public:
    virtual ~IPanelView() = default;

    virtual PanelType Type() const = 0;
    virtual rx::Observable<> OnCloseButton() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

class IOpenedPanelProvider {
public:
    virtual ~IOpenedPanelProvider() = default;

    virtual rx::ReadOnlyProperty<bool> AnyPanelsOpen() const = 0;
    /// Emits at once and after every change of the stack, equal values included.
    virtual rx::Observable<bool> IsPanelOpenedAsObservable(PanelType type) const = 0;

    template <class TView>
    rx::Observable<bool> IsPanelOpenedAsObservable() const {
        return IsPanelOpenedAsObservable(PanelType::Of<TView>());
    }
};

/// The one record of which panels are open. It changes first, then the view animates, then the event follows.
class IPanelManagementService : public IOpenedPanelProvider {
public:
    /// Does nothing for a view that is in the stack already.
    virtual void OpenPanel(IPanelView& view, bool closeTopMostPanel) = 0;
    /// Closes the panels above it too. Does nothing for a view that is not in the stack.
    virtual void ClosePanel(IPanelView& view) = 0;
    virtual void CloseAllPanels() = 0;

    virtual rx::Observable<PanelType> PanelOpened() const = 0;
    virtual rx::Observable<PanelType> PanelClosed() const = 0;
    virtual const IReadOnlyReactiveStack<IPanelView*>& OpenPanelViews() const = 0;

    bool IsPanelOpened(PanelType type) const;
    /// True after every change of the stack while the panel is in it, false each time it closes.
    rx::Observable<bool> ObservePanelVisibility(PanelType type) const;

    template <class TView>
    bool IsPanelOpened() const {
        return IsPanelOpened(PanelType::Of<TView>());
    }
    template <class TView>
    rx::Observable<bool> ObservePanelVisibility() const {
        return ObservePanelVisibility(PanelType::Of<TView>());
    }
};

/// Keeps the events of one panel: `ForPanel<ShopPanelView>(_panels.PanelClosed())`.
template <class TView>
rx::Observable<PanelType> ForPanel(const rx::Observable<PanelType>& events) {
    return events.Where(&PanelType::Is<TView>);
}

struct PanelManagementServiceDeps {
    IDisposer& _disposer;
};

class PanelManagementService final : public IPanelManagementService,
                                     public host::IProbe,
                                     private PanelManagementServiceDeps {
public:
    using Deps = PanelManagementServiceDeps;
    explicit PanelManagementService(Deps deps);

    rx::ReadOnlyProperty<bool> AnyPanelsOpen() const override { return _anyPanelsOpen; }
    rx::Observable<bool> IsPanelOpenedAsObservable(PanelType type) const override;
    void OpenPanel(IPanelView& view, bool closeTopMostPanel) override;
    void ClosePanel(IPanelView& view) override;
    void CloseAllPanels() override;
    rx::Observable<PanelType> PanelOpened() const override { return _panelOpened; }
    rx::Observable<PanelType> PanelClosed() const override { return _panelClosed; }
    const IReadOnlyReactiveStack<IPanelView*>& OpenPanelViews() const override { return _openPanelViews; }

    void Report(host::GameReport& report) const override;

private:
    bool IsStacked(const IPanelView& view) const;
    void CloseTopMostPanel();

    ReactiveStack<IPanelView*> _openPanelViews;
    rx::Subject<PanelType> _panelOpened;
    rx::Subject<PanelType> _panelClosed;
    rx::ReadOnlyProperty<bool> _anyPanelsOpen;
};

}  // namespace homeroom
