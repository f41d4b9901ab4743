#include "ui/panels/panel_driver.h"

#include "core/lifetime/disposer.h"
#include "ui/panels/panel_management_service.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

PanelDriver::PanelDriver(PanelDriverDeps deps, PanelType type, PanelOpenStrategy strategy,
                         std::function<IPanelView&()> makeView)
    : PanelDriverDeps(deps), _type(type), _strategy(strategy), _makeView(std::move(makeView)) {
    _openPanelService.ObservePanelOpen(_type).Subscribe([this] { Open(); }).AddTo(_disposer);
    OnDisposal(_disposer, [this] { End(); });
}

IPanelView& PanelDriver::View() {
    if (!_view.HasValue()) {
        auto& view = _makeView();
        view.OnCloseButton().Subscribe([this] { Close(); }).AddTo(_disposer);
        _closePanelService.ObservePanelClose(_type)
            .Subscribe([this, &view] { _panelManagementService.ClosePanel(view); })
            .AddTo(_disposer);
        _view.SetValue(&view);
    }
    return *_view.Value();
}

void PanelDriver::Open() {
    // The stack outlives the view, so nothing may put it there while its scope winds down.
    if (_hasEnded) return;
    _visibilityLifecycle.Reset();
    OpenPanel(_panelManagementService, View(), _strategy);
    _onOpened.OnNext(&View());
}

void PanelDriver::Close() {
    _panelManagementService.ClosePanel(View());
    _visibilityLifecycle.Reset();
    _onClosed.OnNext();
}

void PanelDriver::End() {
    _hasEnded = true;
    if (!_view.HasValue()) return;
    Close();
    // Closing the panels above it may have opened others, and so stopped short of it.
    while (_panelManagementService.IsPanelOpened(_type)) {
        _panelManagementService.ClosePanel(View());
    }
}

}  // namespace homeroom
