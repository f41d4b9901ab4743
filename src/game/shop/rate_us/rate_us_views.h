/*
 * Ties two panels to their QML files, one for the rating question and one for feedback. Each
 * button is bound by the string passed to it, so that string and the QML must change together.
 */
#pragma once

#include "ui/panels/panel_view.h"

namespace homeroom {

class RateUsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "rewards/RateUsPanel.qml";
    using PanelView::PanelView;

    ReactiveButton YesButton{*this, "rateYesButton"};
    ReactiveButton NoButton{*this, "rateNoButton"};
};

class GiveFeedbackPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "rewards/GiveFeedbackPanel.qml";
    using PanelView::PanelView;

    ReactiveButton YesButton{*this, "feedbackYesButton"};
    ReactiveButton NoButton{*this, "feedbackNoButton"};
};

}  // namespace homeroom
