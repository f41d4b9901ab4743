#pragma once

#include "ui/buttons/reactive_button.h"
#include "ui/widgets/panel_section_view.h"

namespace homeroom {

/// One covering in a list. Until it is owned, a price hangs below it.
class DecorationItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/DecorationTile.qml";
    /// The list fills a tile a frame from the moment a room's sheet opens; those of its first frames, which are the
    /// dearest, are made ahead.
    static constexpr int MadeAhead = 4;
    using View::View;

    ReactiveButton SelectButton{*this, "selectButton"};
    ReactiveButton BuyButton{*this, "buyButton"};

    void SetDecorationSprite(std::string_view sprite) { Set("picture", sprite); }
    void SetIsPremium(bool isPremium) { BuyButton.Set("premium", isPremium); }
    void SetBuyText(std::string_view text) { BuyButton.Set("text", text); }
    void SetIsOwned(bool isOwned) { Set("owned", isOwned); }
    /// Shows only on what is owned.
    void SetIsSelected(bool isSelected) { Set("chosen", isSelected); }
};

/// The floors or the walls of the decorations tab, under their heading.
class DecorationSectionView final : public PanelSectionView {
public:
    static constexpr std::string_view File = "areas/DecorationSection.qml";
    static constexpr int MadeAhead = 1;
    using PanelSectionView::PanelSectionView;
};

}  // namespace homeroom
