#pragma once

#include "platform/widgets/view.h"

namespace homeroom {

/// A titled block of a scrolling panel. A derived view names a file whose root is a `Section` of the kit.
class PanelSectionView : public widgets::View {
public:
    using View::View;

    const widgets::Item& ScrollTarget() const { return *this; }
    void SetTitle(std::string_view title) const { _titleText.SetText(title); }
    void SetTitleTextColor(Color color) const { _titleText.SetColor(color); }
    void SetTitleBarTopColor(Color color) const { Set("topColor", color); }
    void SetTitleBarBottomColor(Color color) const { Set("bottomColor", color); }
    void SetIsActive(bool active) const { SetVisible(active); }
    void AddToContent(const widgets::Item& item) const { item.SetParent(*this); }

private:
    widgets::Text _titleText{*this, "sectionTitle"};
};

}  // namespace homeroom
