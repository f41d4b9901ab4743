/*
 * Exposes the panel's buttons for others to subscribe to, while its texts and bars stay private
 * and are filled together by Show.
 */
#pragma once

#include <cstdint>

#include "app/ads/video_button.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

// Show takes the offer by reference, so this declaration is enough and the header does not need
// the model's.
struct IdleCashPanelDto;

class IdleCashPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "economy/IdleCashPanel.qml";
    using PanelView::PanelView;

    ReactiveButton CollectButton{*this, "collectIdleCashButton"};
    // The type is written with its namespace because the member bears the same name and would
    // otherwise clash with it.
    homeroom::VideoButton VideoButton{*this, "doubleIdleCashButton"};
    ReactiveButton ViewOfferButton{*this, "viewOfferButton"};

    void SetAreShopOffersAvailable(bool available) { Set("hasOffer", available); }
    /// The time bar ends at `nextMaxTime`, with a mark at the current cap.
    void Show(const IdleCashPanelDto& offer, int64_t maxTime, int64_t nextMaxTime);

private:
    widgets::Text _cash{*this, "cash"};
    widgets::Text _time{*this, "time"};
    widgets::Text _maxTime{*this, "maxTime"};
    widgets::Text _sliderMaxTime{*this, "sliderMaxTime"};
    widgets::Text _sliderNextMaxTime{*this, "sliderNextMaxTime"};
    // Shows the seconds that are paid for, so it stops at the cap, while the bar below may run
    // past it.
    widgets::Bar _idleTimeProgressBar{*this, "idleTimeBar"};
    widgets::Bar _idleTimeUnlimitedProgressBar{*this, "unlimitedTimeBar"};
};

}  // namespace homeroom
