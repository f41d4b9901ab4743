/*
 * Ties the panel to its QML file and offers the accept button that the controller listens to.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class PersonalizedAdsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "personalized_ads/PersonalizedAdsPanel.qml";
    using PanelView::PanelView;

    ReactiveButton AcceptButton{*this, "personalizedAdsButton"};
};

}  // namespace homeroom
