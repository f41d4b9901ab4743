#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rx/subject.h"

namespace homeroom::device {

class IStandInDialogs;
class Reachability;
class StandInControl;

// Describes one advert, and is the payload of the events from loading to hiding.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = 0;

    std::string ToString() const;
};

// Serves both failure events. A failed load leaves `Ad` empty, since there is no advert to
// describe yet.
struct AdError {
    std::string AdUnitId;
    std::string Message;
    /// Of the advert that could not be displayed.
    std::optional<AdInfo> Ad;
};

// A bundle of streams, returned by value, from which a caller picks those it needs.
struct AdMediationEvents {
    rx::Observable<Unit> SdkInitialized;
    rx::Observable<Unit> ConsentDialogDismissed;
    rx::Observable<Unit> VariablesUpdated;
    rx::Observable<AdInfo> RewardedAdLoaded;
    rx::Observable<AdInfo> RewardedAdDisplayed;
    rx::Observable<AdInfo> RewardedAdClicked;
    rx::Observable<AdInfo> RewardedAdHidden;
    rx::Observable<AdInfo> RewardedAdReceivedReward;
    rx::Observable<AdInfo> RewardedAdRevenuePaid;
    rx::Observable<AdError> RewardedAdLoadFailed;
    rx::Observable<AdError> RewardedAdFailedToDisplay;
};

/// The service that loads and shows rewarded videos.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual AdMediationEvents Events() const = 0;
    virtual std::string Version() const = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    // True only between a successful load of this unit and the next show request.
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;
    virtual void ShowMediationDebugger() = 0;
};

/// Shows a placeholder card: displayed, then the reward unless the player closed it early, then hidden.
/// Told to fail, it neither loads nor displays.
class AdMediationStandIn final : public IAdMediation {
public:
    // Keeps references, so all three collaborators must outlive this object. The callbacks it
    // hands to them capture `this`.
    AdMediationStandIn(StandInControl& control, const Reachability& reachability, IStandInDialogs& dialogs)
        : _control(control), _reachability(reachability), _dialogs(dialogs) {}

    AdMediationEvents Events() const override;
    std::string Version() const override { return "1.0.0"; }

    void SetSdkKey(std::string_view) override {}
    void SetUserId(std::string_view id) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasConsent) override;
    void SetVerboseLogging(bool) override {}
    void InitializeSdk() override;
    bool IsInitialized() const override { return _isInitialized; }

    void LoadRewardedAd(std::string_view adUnitId) override;
    // An empty optional equals no string, not even an empty one, so nothing is ready before the
    // first load.
    bool IsRewardedAdReady(std::string_view adUnitId) const override { return _loadedUnit == adUnitId; }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) override;
    void ShowMediationDebugger() override;

private:
    void Display(const AdInfo& ad);

    StandInControl& _control;
    const Reachability& _reachability;
    IStandInDialogs& _dialogs;
    // Set by the callback of InitializeSdk, not by the call itself. Until then loads fail.
    bool _isInitialized = false;
    // True from the moment the dialog is up until its callback reports that it closed.
    bool _isShowing = false;
    // The one unit that is ready. A later load replaces it: after "a" and then "b", only "b" can
    // be shown.
    std::optional<std::string> _loadedUnit;

    rx::Subject<> _initialized = rx::Subject<>::Isolating();
    rx::Subject<AdInfo> _loaded = rx::Subject<AdInfo>::Isolating();
    rx::Subject<AdInfo> _displayed = rx::Subject<AdInfo>::Isolating();
    rx::Subject<AdInfo> _rewarded = rx::Subject<AdInfo>::Isolating();
    rx::Subject<AdInfo> _hidden = rx::Subject<AdInfo>::Isolating();
    rx::Subject<AdError> _loadFailed = rx::Subject<AdError>::Isolating();
    rx::Subject<AdError> _displayFailed = rx::Subject<AdError>::Isolating();
};

}  // namespace homeroom::device
