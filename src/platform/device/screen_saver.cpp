#include "platform/device/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <optional>

#include "platform/device/device_info.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {
namespace {

QDBusMessage ScreenSaverCall(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                                       QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                       QStringLiteral("org.freedesktop.ScreenSaver"), method);
    // A session without a screen saver is not given one.
    call.setAutoStartService(false);
    return call;
}

}  // namespace

void ScreenSaver::SetKeepScreenOn(bool keepOn) {
    _keepOn = keepOn;
    Update();
}

void ScreenSaver::SetInSight(bool inSight) {
    _inSight = inSight;
    Update();
}

void ScreenSaver::Update() {
    const bool holdOff = _keepOn && _inSight;
    if (holdOff == _isHeldOff) return;
    _isHeldOff = holdOff;
    HoldOff(holdOff);
}

/// One connection to the bus, and the cookie of the inhibition that the screen saver has granted.
class SessionScreenSaver::Bus {
public:
    explicit Bus(const std::string& address)
        : _name(address.empty() ? QString() : QStringLiteral("screen saver at ") + QString::fromStdString(address)),
          _connection(address.empty() ? QDBusConnection::sessionBus()
                                      : QDBusConnection::connectToBus(QString::fromStdString(address), _name)) {}

    ~Bus() {
        _wanted = false;
        Release();
        if (!_name.isEmpty()) QDBusConnection::disconnectFromBus(_name);
    }

    void SetWanted(bool wanted) {
        _wanted = wanted;
        if (!_connection.isConnected()) return;
        if (_wanted && !_cookie && !_asking) Ask();
        if (!_wanted) Release();
    }

private:
    /// The answer may come after the game has changed its mind, and is then given back.
    void Ask() {
        QDBusMessage call = ScreenSaverCall(QStringLiteral("Inhibit"));
        call << QString::fromStdString(ApplicationInfo().Name) << QStringLiteral("Playing");
        _asking = true;
        auto* watcher = new QDBusPendingCallWatcher(_connection.asyncCall(call), &_replies);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &_replies, [this, watcher] {
            watcher->deleteLater();
            _asking = false;
            const QDBusPendingReply<uint> reply = *watcher;
            // No screen saver, or one that refuses: the screen sleeps as it would anyway.
            if (reply.isError()) return;
            _cookie = reply.value();
            if (!_wanted) Release();
        });
    }

    void Release() {
        if (!_cookie) return;
        QDBusMessage call = ScreenSaverCall(QStringLiteral("UnInhibit"));
        call << *std::exchange(_cookie, std::nullopt);
        _connection.send(call);
    }

    QString _name;
    QDBusConnection _connection;
    bool _wanted = false;
    bool _asking = false;
    std::optional<uint> _cookie;
    /// Goes first, and takes the callbacks of unanswered calls with it.
    QObject _replies;
};

SessionScreenSaver::SessionScreenSaver(const std::string& busAddress) : _bus(std::make_unique<Bus>(busAddress)) {}

SessionScreenSaver::~SessionScreenSaver() = default;

void SessionScreenSaver::HoldOff(bool holdOff) {
    _bus->SetWanted(holdOff);
}

void ScreenSaverStandIn::HoldOff(bool holdOff) {
    _control.Note(holdOff ? "screen: kept on" : "screen: may sleep");
}

}  // namespace homeroom::device
