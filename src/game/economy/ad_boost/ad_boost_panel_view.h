#pragma once

#include "app/ads/video_button.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

class AdBoostPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "economy/AdBoostPanel.qml";
    using PanelView::PanelView;

    VideoButton WatchButton{*this, "watchBoostButton"};
    /// For the shop's ladder of adverts and its offer of a permanent boost. They take no room while they are empty.
    widgets::Item ConsecutiveAdSlot{*this, "consecutiveAdSlot"};
    widgets::Item OfferSlot{*this, "offerSlot"};

    void SetRemainingTime(std::string_view text) { _remainingTime.SetText(text); }
    void SetProgress(float share) { _progress.SetValue(share); }
    /// How far the next advert would fill the bar.
    void SetPotential(float share) { _potential.SetValue(share); }

private:
    widgets::Text _remainingTime{*this, "remainingTime"};
    widgets::Bar _progress{*this, "progressBar"};
    widgets::Bar _potential{*this, "potentialBar"};
};

}  // namespace homeroom
