/*
 * Decides when the player is asked about tracking and reports the answer to analytics. Closing the
 * boost panel leads to `Ask`, which either signals the controller to open the explaining panel or
 * goes straight to the system prompt. The prompt's result then passes through `OnResolveTracking`.
 * The savegame carries the limits from one session to the next.
 */
#include "app/personalized_ads/personalized_ads_model.h"

#include "app/analytics/analytics_bus.h"
#include "app/personalized_ads/personalized_ads_savegame.h"
#include "app/time/time_service.h"
#include "app/tracking/advertiser_identifier_service.h"
#include "backend/event_hub/payloads.h"
#include "core/logging/logger.h"

namespace homeroom {
namespace {

using Status = AppTrackingAuthorizationStatus;

// Eligible closes find the amount at 0, 1, 2 and 3 and open the explaining panel; the next one
// finds 4 and brings the system prompt instead.
constexpr int ShowPanelMaxAmount = 4;
constexpr TimeSpan TimeBetweenPanels = TimeSpan::FromDays(1);
constexpr std::string_view RequestFailed = "Error when trying to request tracking authorization";

}  // namespace

void PersonalizedAdsModel::Initialize() {
    // If the question is not due now, nothing is subscribed, so it will not come up later in this
    // scope even if the day runs out meanwhile. The second check below is needed because one
    // showing makes the next close too early.
    if (!ShouldShowPanel()) return;

    // A frame later, the boost panel has left the stack.
    _adBoostPanel.OnClosed()
        .DelayFrame(1)
        .Where([this] { return ShouldShowPanel(); })
        .Subscribe([this] { Ask(); })
        .AddTo(_disposer);
}

void PersonalizedAdsModel::ShowNativePanel() {
    // Set before the request, so that a failed or unanswered prompt also ends the asking.
    _savegame.HasSeenNativePanel = true;
    _requestTrackingService.RequestTracking().TiedTo(_disposer).Then(
        [this](Status status) { OnResolveTracking(status); },
        [this](const Error& error) { _logger.Error(RequestFailed, error); });
}

// Denied, NotDetermined and Error still allow asking; it is the saved flag that stops a repeat
// after the prompt. The wait must be longer than a day: exactly 24 hours is still too soon.
bool PersonalizedAdsModel::ShouldShowPanel() const {
    const Status status = _requestTrackingService.CurrentStatus();
    const bool canAsk = status != Status::Authorized && status != Status::Restricted && status != Status::NotIos14;
    return canAsk && !_savegame.HasSeenNativePanel &&
           _timeService.Now() - _savegame.LastShownTimestamp > TimeBetweenPanels;
}

void PersonalizedAdsModel::Ask() {
    if (_savegame.PanelShownAmount >= ShowPanelMaxAmount) return ShowNativePanel();

    _triggerPanelOpen.OnNext();
    ++_savegame.PanelShownAmount;
    _savegame.LastShownTimestamp = _timeService.Now();
}

void PersonalizedAdsModel::OnResolveTracking(Status status) {
    switch (status) {
        case Status::Denied: return PublishPrivacyState(status);
        case Status::Authorized:
            // The event waits for the identifier request to end, and `Finally` sends it even if
            // that request fails.
            _advertiserIdentifierService.GetAdvertisementIdentifierAsync().TiedTo(_disposer).Finally(
                [this, status] { PublishPrivacyState(status); });
            return;
        case Status::NotDetermined: return _logger.Error("User has not decided yet");
        case Status::Restricted: return _logger.Error("Restricted access");
        case Status::NotIos14: return _logger.Error("Not on valid device");
        case Status::Error: return _logger.Error(RequestFailed);
    }
    // Reached only by a value that is none of the cases above.
    throw ArgumentOutOfRangeException("status");
}

void PersonalizedAdsModel::PublishPrivacyState(Status status) {
    _analyticsBus.Publish(PrivacyStateChangedPayload(PrivacyStateChangedPayload::RegulationIdfa, ToString(status),
                                                     json::Object{{"PanelShownAmount", _savegame.PanelShownAmount}}));
}

}  // namespace homeroom
