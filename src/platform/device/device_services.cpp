#include "platform/device/device_services.h"

#include "platform/base/guid.h"
#include "platform/di/container.h"
#include "platform/files/data_folder.h"
#include "platform/loop/loop.h"

namespace homeroom::device {
namespace {

// The identifier is drawn only when the preferences hold none, and is then read back from them, so
// a first start and a later one end in the same way.
DeviceInfo DescribeDevice(RuntimePlatform platform, files::Preferences& preferences) {
    constexpr auto IdentifierKey = "Device.UniqueIdentifier";
    if (preferences.GetString(IdentifierKey).empty()) {
        preferences.SetString(IdentifierKey, Guid::NewGuid().ToString());
        // Saved at once, so that the next start finds the same identifier even if this run ends
        // abruptly.
        preferences.Save();
    }
    DeviceInfo device = DescribeMachine();
    device.Platform = platform;
    device.UniqueIdentifier = preferences.GetString(IdentifierKey);
    return device;
}

// Ids count up by one from here. A start of about a billion at most leaves over 1.1 billion more
// before a 32-bit `int` would overflow.
int FirstNotificationId() {
    return Loop::Current().IdStream().Next(1, 1'000'000'000);
}

}  // namespace

DeviceServices::DeviceServices(files::DataFolder& folder, IStandInDialogs& dialogs, RuntimePlatform platform,
                               bool useDesktop)
    : _application(DescribeApplication(folder.Path())),
      _device(DescribeDevice(platform, folder.Preferences())),
      _store(_control, _reachability, dialogs, folder.Files()),
      _adverts(_control, _reachability, dialogs),
      _notifications(_control, FirstNotificationId()) {
    // The real path, because the shell compares it by names with places whose links have been
    // followed.
    const DocumentCopying documents{.DataFolder = folder.RealPath()};
    if (useDesktop) {
        _shell = std::make_unique<DesktopShell>(documents);
        _screenSaver = std::make_unique<SessionScreenSaver>();
        _reachability.FollowSystem();
    } else {
        _shell = std::make_unique<ShellStandIn>(_control, documents);
        _screenSaver = std::make_unique<ScreenSaverStandIn>(_control);
        // A script must give the same game on every machine.
        _device.LanguageCode = "en";
    }
}

void DeviceServices::BindTo(di::Container& container) {
    container.BindInstance(_application);
    container.BindInstance(_device);
    container.BindInstance(_control);
    container.BindInstance(_reachability);
    // `_shell` already points to the interface, whereas `_screenSaver` points to a class below its
    // interface and so needs `As`.
    container.BindInstance(*_shell);
    container.BindInstance(*_screenSaver).As<IScreenSaver>();
    container.BindInstance(_store).As<IStore>();
    container.BindInstance(_adverts).As<IAdMediation>();
    container.BindInstance(_notifications).As<INotificationCenter>();
    container.BindInstance(_gameService).As<IGameService>();
    container.BindInstance(_backend).As<IBackendClient>();
    container.BindInstance(_review).As<IReviewManager>();
    container.BindInstance(_tracking).As<ITracking>();
    container.BindInstance(_attribution).As<IAttribution>();
    container.BindInstance(_crashReporting).As<ICrashReporting>();
    container.BindInstance(_analytics).As<IAnalytics>();
    container.BindInstance(_social).As<ISocial>();
}

void DeviceServices::Update() {
    _control.DeliverAnswers();
    // Local time, since that is how a notification's `FireTime` is given.
    _notifications.DeliverDue(Loop::Current().LocalNow());
}

}  // namespace homeroom::device
