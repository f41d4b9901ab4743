/*
 * Routes the player's answer to the rating question: yes leads to the in-app review, no to the
 * feedback panel. The buttons are wired when the panel's view is initialized, and both paths close
 * this panel before they start anything else.
 */
#include "game/shop/rate_us/rate_us_panel_controller.h"

#include "app/links/outward_links.h"
#include "app/review/in_app_review_service.h"
#include "core/logging/logger.h"
#include "game/shop/rate_us/rate_us_views.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

void RateUsPanelController::Initialize() {
    const auto bind = [this](RateUsPanelView& view) {
        view.YesButton.OnClickAsObservable().Subscribe([this] { RequestReview(); }).AddTo(_disposer);
        view.NoButton.OnClickAsObservable().Subscribe([this] { AskForFeedback(); }).AddTo(_disposer);
    };
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
}

void RateUsPanelController::RequestReview() {
    _panel.Close();
    // If the review request fails, the store page opens instead, so a player who said yes can
    // still leave a rating.
    _reviewService.RequestReview().TiedTo(_disposer).Handle([this](const Error& error) {
        _links.OpenStorePage();
        _logger.Error("In App Review Failed", error);
    });
}

void RateUsPanelController::AskForFeedback() {
    _panel.Close();
    _openPanelService.OpenPanel<GiveFeedbackPanelView>();
}

}  // namespace homeroom
