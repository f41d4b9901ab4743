/*
 * Keeps the stack of open panels and answers every query from it. Pushing and popping notify
 * observers, who may open or close panels themselves. The methods therefore look at the stack
 * again before they touch a view, and their loops are bounded by the count at the start.
 */
#include "ui/panels/panel_management_service.h"

#include <ranges>

namespace homeroom {

bool IPanelManagementService::IsPanelOpened(PanelType type) const {
    return std::ranges::find(OpenPanelViews(), type, &IPanelView::Type) != OpenPanelViews().end();
}

rx::Observable<bool> IPanelManagementService::ObservePanelVisibility(PanelType type) const {
    const auto closings = PanelClosed().Where([type](PanelType closed) { return closed == type; });
    // The stack's false values are dropped, as they would repeat with every change of other
    // panels. False comes from the closed event instead, and so only after the view was told to
    // close.
    return IsPanelOpenedAsObservable(type).Where(std::identity()).Merge(closings.Select([] { return false; }));
}

// `_anyPanelsOpen` is built from `_openPanelViews`, which has to stay declared before it.
PanelManagementService::PanelManagementService(Deps deps)
    : Deps(deps),
      _anyPanelsOpen(_openPanelViews.ObserveCountChanged()
                         .Select([](int count) { return count > 0; })
                         .ToReadOnlyProperty(_disposer)) {}

rx::Observable<bool> PanelManagementService::IsPanelOpenedAsObservable(PanelType type) const {
    // Deferred, so that each subscriber starts from the stack as it is on subscribing, not as it
    // was when this was called.
    return rx::Defer([this] { return _openPanelViews.ObserveCountChanged(); }).Select([this, type] {
        return IsPanelOpened(type);
    });
}

void PanelManagementService::OpenPanel(IPanelView& view, bool closeTopMostPanel) {
    if (IsStacked(view)) return;
    if (closeTopMostPanel && _openPanelViews.Count() > 0) CloseTopMostPanel();
    _openPanelViews.Push(&view);
    // An observer of the stack may have closed it again.
    if (!IsStacked(view)) return;
    view.Open();
    _panelOpened.OnNext(view.Type());
}

// Both count first, since whoever hears of a closed panel may open another.
void PanelManagementService::ClosePanel(IPanelView& view) {
    for (int left = _openPanelViews.Count(); left > 0 && IsStacked(view); --left) {
        // Read before the pop, which changes the top. For A, B, C with C on top, closing A takes
        // three passes. Closing C takes one and returns, even if an observer has pushed C again,
        // which another pass would close.
        const bool isTopMost = _openPanelViews.Peek() == &view;
        CloseTopMostPanel();
        if (isTopMost) return;
    }
}

void PanelManagementService::CloseAllPanels() {
    for (int left = _openPanelViews.Count(); left > 0 && _openPanelViews.Count() > 0; --left) {
        CloseTopMostPanel();
    }
}

void PanelManagementService::Report(host::GameReport& report) const {
    for (const auto* view : _openPanelViews | std::views::reverse) {
        report.Panels.push_back(view->Type().ToString());
    }
}

bool PanelManagementService::IsStacked(const IPanelView& view) const {
    return std::ranges::find(_openPanelViews, &view) != _openPanelViews.end();
}

void PanelManagementService::CloseTopMostPanel() {
    auto* view = _openPanelViews.Pop();
    // An observer of the pop may have pushed the same view again, and closing it now would hide a
    // panel that is in the stack. The event goes out either way.
    if (!IsStacked(*view)) view->Close();
    _panelClosed.OnNext(view->Type());
}

}  // namespace homeroom
