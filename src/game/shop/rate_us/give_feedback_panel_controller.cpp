/*
 * Wires the two buttons of the feedback panel: yes closes it and starts a mail to support with
 * localised texts, no just closes it.
 */
#include "game/shop/rate_us/give_feedback_panel_controller.h"

#include "app/links/outward_links.h"
#include "game/shop/rate_us/rate_us_views.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void GiveFeedbackPanelController::Initialize() {
    // The buttons belong to the view, so they are bound when the panel reports one as initialised.
    const auto bind = [this](GiveFeedbackPanelView& view) {
        view.YesButton.OnClickAsObservable().Subscribe([this] { WriteFeedback(); }).AddTo(_disposer);
        view.NoButton.OnClickAsObservable().Subscribe([this] { _panel.Close(); }).AddTo(_disposer);
    };
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
}

void GiveFeedbackPanelController::WriteFeedback() {
    _panel.Close();
    _links.WriteToSupport(ScriptLocalization::Feedback(), ScriptLocalization::FeedbackMailBody());
}

}  // namespace homeroom
