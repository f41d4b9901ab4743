#pragma once

#include "app/tracking/request_tracking_service.h"
#include "platform/di/scope.h"
#include "platform/rx/subject.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class AdBoostPanelView;
class IAdvertiserIdentifierService;
class IAnalyticsBus;
class IMVPLogger;
class IUtcTimeService;
struct PersonalizedAdsSavegame;

class IPersonalizedAdsModel {
public:
    virtual ~IPersonalizedAdsModel() = default;

    /// Has the operating system ask for leave to track. After that the player is never asked again.
    virtual void ShowNativePanel() = 0;
    virtual rx::Observable<> TriggerPanelOpen() const = 0;
};

struct PersonalizedAdsModelDeps {
    PersonalizedAdsSavegame& _savegame;
    IRequestTrackingService& _requestTrackingService;
    IAdvertiserIdentifierService& _advertiserIdentifierService;
    IPanelControllerService<AdBoostPanelView>& _adBoostPanel;
    IAnalyticsBus& _analyticsBus;
    IUtcTimeService& _timeService;
    IMVPLogger& _logger;
    IDisposer& _disposer;
};

/// Explains personalised adverts when the advert boost panel closes: at most once a day, and a few times in all before
/// the operating system's own prompt takes over.
class PersonalizedAdsModel final : public IPersonalizedAdsModel,
                                   public IInitializable,
                                   private PersonalizedAdsModelDeps {
public:
    using Deps = PersonalizedAdsModelDeps;
    explicit PersonalizedAdsModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void ShowNativePanel() override;
    rx::Observable<> TriggerPanelOpen() const override { return _triggerPanelOpen; }

private:
    bool ShouldShowPanel() const;
    void Ask();
    void OnResolveTracking(AppTrackingAuthorizationStatus status);
    void PublishPrivacyState(AppTrackingAuthorizationStatus status);

    rx::Subject<> _triggerPanelOpen;
};

}  // namespace homeroom
