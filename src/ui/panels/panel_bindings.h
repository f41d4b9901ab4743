/*
 * Puts a typed service for each view class over the untyped PanelDriver. The service forwards its
 * calls to the driver and casts the views that come back to TView, while BindPanel registers the
 * service together with the view.
 */
#pragma once

#include "core/views/view_bindings.h"
#include "ui/panels/panel_controller_service.h"
#include "ui/panels/panel_driver.h"

namespace homeroom {

template <class TView>
class PanelControllerService final : public IPanelControllerService<TView> {
public:
    using ViewStream = typename IPanelControllerService<TView>::ViewStream;
    struct Deps {
        di::Nested<PanelDriverDeps> _driver;
        di::Lazy<TView> _view;
    };

    // The lambda keeps its own copy of the lazy view, as deps ends with the constructor. The
    // driver calls it when the view is first needed.
    PanelControllerService(Deps deps, PanelOpenStrategy strategy)
        : _driver(deps._driver.Value, PanelType::Of<TView>(), strategy, [view = deps._view]() -> IPanelView& {
              // Set before the driver gets the view, which it opens and closes by type.
              view->SetType(PanelType::Of<TView>());
              return *view;
          }) {}

    // The cast holds because the lambda above returns nothing but a TView.
    TView& View() override { return static_cast<TView&>(_driver.View()); }
    ViewStream ViewInitialized() const override { return Typed(_driver.ViewInitialized()); }
    void Open() override { _driver.Open(); }
    ViewStream OnOpened() const override { return Typed(_driver.OnOpened()); }
    void Close() override { _driver.Close(); }
    rx::Observable<> OnClosed() const override { return _driver.OnClosed(); }
    IDisposer& VisibilityLifecycle() override { return _driver.VisibilityLifecycle(); }

private:
    static ViewStream Typed(const rx::Observable<IPanelView*>& views) {
        return views.Select([](IPanelView* view) { return std::ref(static_cast<TView&>(*view)); });
    }

    PanelDriver _driver;
};

/// Binds a panel's view and its `IPanelControllerService`.
template <class TView>
void BindPanel(di::Container& container, PanelOpenStrategy strategy = PanelOpenStrategy::ReplaceTopMostPanel) {
    BindView<TView>(container);
    container.Bind<PanelControllerService<TView>>(strategy).template As<IPanelControllerService<TView>>();
}

}  // namespace homeroom
