#pragma once

#include <memory>

#include "platform/device/ad_mediation.h"
#include "platform/device/device_info.h"
#include "platform/device/notifications.h"
#include "platform/device/reachability.h"
#include "platform/device/review.h"
#include "platform/device/screen_saver.h"
#include "platform/device/shell.h"
#include "platform/device/sign_in.h"
#include "platform/device/stand_in_control.h"
#include "platform/device/store.h"
#include "platform/device/telemetry.h"
#include "platform/device/tracking.h"

namespace homeroom::di {
class Container;
}

namespace homeroom::files {
class DataFolder;
}

namespace homeroom::device {

/// Everything that a phone would provide, for one run.
class DeviceServices {
public:
    /// With `useDesktop`, links open, reachability is real and the screen saver is asked; the rest are stand-ins either
    /// way.
    DeviceServices(files::DataFolder& folder, IStandInDialogs& dialogs, RuntimePlatform platform, bool useDesktop);

    /// Binds each service as its interface and as itself.
    void BindTo(di::Container& container);
    /// Delivers what has fallen due. Once a frame.
    void Update();
    /// Whether the window is shown and not minimised.
    void SetInSight(bool inSight) { _screenSaver->SetInSight(inSight); }

private:
    ApplicationInfo _application;
    DeviceInfo _device;
    StandInControl _control;
    Reachability _reachability;
    std::unique_ptr<IShell> _shell;
    std::unique_ptr<ScreenSaver> _screenSaver;
    StoreStandIn _store;
    AdMediationStandIn _adverts;
    NotificationStandIn _notifications;
    GameServiceStandIn _gameService{_control, _reachability, _device};
    BackendStandIn _backend{_control, _reachability};
    ReviewStandIn _review{_control};
    TrackingStandIn _tracking{_control, _device};
    AttributionStandIn _attribution{_control, _device};
    CrashReportingStandIn _crashReporting{_control};
    AnalyticsStandIn _analytics{_control};
    SocialStandIn _social{_control};
};

}  // namespace homeroom::device
