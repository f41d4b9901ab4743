/*
 * Imitates a rewarded advert service. Requests go through the control's Later, and their outcome
 * is published on the event subjects instead of being returned. A load must follow initialization
 * and fills a single slot, which the next show request empties.
 */
#include "platform/device/ad_mediation.h"

#include <fmt/core.h>

#include "platform/device/reachability.h"
#include "platform/device/stand_in_control.h"
#include "platform/device/stand_in_dialogs.h"

namespace homeroom::device {
namespace {

AdInfo Placeholder(std::string_view adUnitId, std::string_view placement = {}) {
    return {.AdUnitIdentifier = std::string(adUnitId),
            .NetworkName = "StandIn",
            .Placement = std::string(placement),
            .CreativeIdentifier = "Placeholder"};
}

}  // namespace

std::string AdInfo::ToString() const {
    return fmt::format("[AdInfo unit: {}, network: {}, placement: {}, creative: {}, revenue: {}]", AdUnitIdentifier,
                       NetworkName, Placement, CreativeIdentifier, Revenue);
}

// Events that are not listed here keep their default-constructed observables, as nothing in this
// class raises them.
AdMediationEvents AdMediationStandIn::Events() const {
    return {.SdkInitialized = _initialized,
            .RewardedAdLoaded = _loaded,
            .RewardedAdDisplayed = _displayed,
            .RewardedAdHidden = _hidden,
            .RewardedAdReceivedReward = _rewarded,
            .RewardedAdLoadFailed = _loadFailed,
            .RewardedAdFailedToDisplay = _displayFailed};
}

void AdMediationStandIn::SetUserId(std::string_view id) {
    _control.Note(fmt::format("adverts: user {}", id));
}

void AdMediationStandIn::SetDoNotSell(bool doNotSell) {
    _control.Note(fmt::format("adverts: do not sell {}", doNotSell));
}

void AdMediationStandIn::SetHasUserConsent(bool hasConsent) {
    _control.Note(fmt::format("adverts: consent {}", hasConsent));
}

void AdMediationStandIn::InitializeSdk() {
    _control.Later([this] {
        _isInitialized = true;
        _initialized.OnNext();
    });
}

void AdMediationStandIn::LoadRewardedAd(std::string_view adUnitId) {
    _control.Later([this, unit = std::string(adUnitId)] {
        // Tested inside the callback, so what counts is the state when it runs. A load requested
        // right after InitializeSdk can succeed if the callbacks run in that order.
        if (!_isInitialized || !_reachability.IsOnline() || _control.IsFailing(Service::Adverts)) {
            return _loadFailed.OnNext({unit, "No advert could be loaded"});
        }
        _loadedUnit = unit;
        _loaded.OnNext(Placeholder(unit));
    });
}

void AdMediationStandIn::ShowRewardedAd(std::string_view adUnitId, std::string_view placement) {
    // Readiness has to be read before the slot is cleared, or every show would fail. The slot is
    // emptied whatever the outcome: with "a" loaded, asking for "b" fails and "a" must be loaded
    // again.
    const bool wasReady = IsRewardedAdReady(adUnitId);
    _loadedUnit.reset();
    _control.Later([this, wasReady, ad = Placeholder(adUnitId, placement)] {
        // A second advert is refused while one is on screen.
        if (!wasReady || _isShowing || _control.IsFailing(Service::Adverts)) {
            return _displayFailed.OnNext({ad.AdUnitIdentifier, "The advert could not be displayed", ad});
        }
        Display(ad);
    });
}

void AdMediationStandIn::ShowMediationDebugger() {
    _control.Note("adverts: debugger");
}

void AdMediationStandIn::Display(const AdInfo& ad) {
    _dialogs.ShowAdvert([this, ad](bool watchedToTheEnd) {
        // Cleared before the events go out, so listeners find no advert showing. The reward comes
        // before the hidden event, and is left out if the player closed early.
        _isShowing = false;
        if (watchedToTheEnd) _rewarded.OnNext(ad);
        _hidden.OnNext(ad);
    });
    _isShowing = true;
    _control.Note("adverts: show " + ad.Placement);
    _displayed.OnNext(ad);
}

}  // namespace homeroom::device
