#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

/// The base of every panel. It starts hidden and pops in and out.
///
/// The file has an item named "panelRoot", and may have a "closeButton" and a "closeBackground": the kit's `Sheet` and
/// `Dialog` bring all three.
class PanelView : public widgets::View, public IPanelView {
public:
    explicit PanelView(widgets::Instance instance);

    PanelType Type() const final { return _type; }
    void SetType(PanelType type) { _type = type; }
    rx::Observable<> OnCloseButton() const override;
    void Open() override;
    void Close() override;

    /// Where a tutorial's arrow points to have the panel closed.
    widgets::Item CloseButtonTutorialArrowPositionProvider() const { return widgets::Item(*this, "closeButton"); }

protected:
    const widgets::Item& PanelRoot() const { return _panelRoot; }

private:
    PanelType _type;
    widgets::Item _panelRoot{*this, "panelRoot"};
    std::optional<ReactiveButton> _closeButton;
    std::optional<widgets::PointerArea> _closeBackground;
    rx::SerialDisposable _panelTween;
};

}  // namespace homeroom
