/*
 * Runs the session screen saver client against a private D-Bus daemon and a fake service that
 * grants and releases inhibitions. Calls travel from the client over the bus to the fake's
 * handleMessage, and replies return the same way, so nothing moves unless the test pumps Qt's
 * event loop. Tests then compare the inhibitions still held with the log of calls received. The Qt
 * application must exist before the bus and its connections are made.
 */
#include "platform/device/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/error_log.h"
#include "platform/host/internal/qt_application.h"

namespace homeroom::device {
namespace {

using namespace testing;

const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

/// A session bus of the test's own, for as long as it lives.
class PrivateBus {
public:
    PrivateBus() {
        _daemon.setStandardErrorFile(QProcess::nullDevice());
        // With --nofork the daemon stays the direct child of this QProcess, so the destructor's
        // kill reaches it. Its address arrives as one line on standard output.
        _daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        // Output may come in pieces, so this waits for a whole line. If five seconds pass with no
        // new output, or the daemon fails to start, the address stays without its "unix:" prefix,
        // which two of the tests assert first.
        while (!_daemon.canReadLine() && _daemon.waitForReadyRead(5000)) {
        }
        Address = _daemon.readLine().trimmed().toStdString();
    }
    ~PrivateBus() {
        _daemon.kill();
        _daemon.waitForFinished();
    }

    std::string Address;

private:
    QProcess _daemon;
};

/// Grants inhibitions as a desktop's screen saver does, and forgets those of a program that leaves the bus.
class FakeScreenSaver final : public QDBusVirtualObject {
public:
    explicit FakeScreenSaver(const std::string& address)
        : _bus(QDBusConnection::connectToBus(QString::fromStdString(address), Name)),
          _leaving(QString(), _bus, QDBusServiceWatcher::WatchForUnregistration) {
        // The object goes up before the name is claimed, so a client that sees the name finds a
        // handler behind it.
        _bus.registerVirtualObject(Path, this);
        _bus.registerService(Interface);
        QObject::connect(&_leaving, &QDBusServiceWatcher::serviceUnregistered, [this](const QString& program) {
            // A program that leaves loses all its cookies at once. Held drops, but Calls gains no
            // entry, so the two can differ.
            std::erase_if(_held, [&](const auto& held) { return held.second == program; });
        });
    }
    ~FakeScreenSaver() override {
        _bus.unregisterObject(Path);
        QDBusConnection::disconnectFromBus(Name);
    }

    size_t Held() const { return _held.size(); }
    std::vector<std::string> Calls;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false tells Qt that the message was not handled here.
        if (message.interface() != Interface) return false;
        if (message.member() == u"Inhibit") {
            Calls.push_back("Inhibit " + message.arguments().value(0).toString().toStdString());
            // Cookies start at 1 and are not reused. Each maps to the caller's bus name, which is
            // what the watcher reports when that program leaves.
            _held[++_lastCookie] = message.service();
            _leaving.addWatchedService(message.service());
            return connection.send(message.createReply(QVariant::fromValue(_lastCookie)));
        }
        if (message.member() == u"UnInhibit") {
            Calls.emplace_back("UnInhibit");
            // Erasing an unknown cookie changes nothing, yet the call is still logged and
            // answered.
            _held.erase(message.arguments().value(0).toUInt());
            return connection.send(message.createReply());
        }
        return false;
    }

private:
    static inline const QString Name = QStringLiteral("fake screen saver");

    QDBusConnection _bus;
    QDBusServiceWatcher _leaving;
    std::map<uint, QString> _held;
    uint _lastCookie = 0;
};

class ScreenSaverTest : public Test {
protected:
    /// The answers of the bus come through the event loop.
    static bool Until(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            // The condition is tested before the clock, so one that already holds succeeds without
            // pumping any events.
            if (timer.hasExpired(5000)) return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static void Settle() {
        QElapsedTimer timer;
        timer.start();
        // Pumps events for 300 ms whatever happens, giving a surplus call time to arrive before a
        // test states that there was none.
        Until([&] { return timer.hasExpired(300); });
    }

    // Declared ahead of the bus because members are initialized in order, and QProcess and D-Bus
    // work on top of the Qt application.
    const bool _qt = (host::EnsureQtApplication(), true);
    PrivateBus _bus;
};

TEST_F(ScreenSaverTest, IsHeldOffWhileTheGameAsksAndItsWindowIsInSight) {
    ASSERT_THAT(_bus.Address, StartsWith("unix:")) << "dbus-daemon is needed";
    FakeScreenSaver screenSaver(_bus.Address);
    auto saver = std::make_unique<SessionScreenSaver>(_bus.Address);

    // Nothing has called SetInSight yet, so the client must start out taking its window to be in
    // sight.
    saver->SetKeepScreenOn(true);
    ASSERT_TRUE(Until([&] { return screenSaver.Held() == 1; }));
    EXPECT_THAT(screenSaver.Calls, ElementsAre("Inhibit Homeroom"));
    saver->SetInSight(false);
    EXPECT_TRUE(Until([&] { return screenSaver.Held() == 0; }));
    saver->SetInSight(true);
    EXPECT_TRUE(Until([&] { return screenSaver.Held() == 1; }));
    saver->SetKeepScreenOn(false);
    EXPECT_TRUE(Until([&] { return screenSaver.Held() == 0; }));

    saver->SetKeepScreenOn(true);
    ASSERT_TRUE(Until([&] { return screenSaver.Held() == 1; }));
    // Destroyed while still holding. The check accepts either an UnInhibit call or the client's
    // departure from the bus.
    saver.reset();
    EXPECT_TRUE(Until([&] { return screenSaver.Held() == 0; })) << "The game has gone.";
}

TEST_F(ScreenSaverTest, ChangesOfMindBeforeAnAnswerLeaveOneInhibitionAtMost) {
    ASSERT_THAT(_bus.Address, StartsWith("unix:")) << "dbus-daemon is needed";
    FakeScreenSaver screenSaver(_bus.Address);
    SessionScreenSaver saver(_bus.Address);

    saver.SetKeepScreenOn(true);
    saver.SetInSight(false);
    saver.SetInSight(true);
    // No events are pumped between these four calls, so the first Inhibit is still unanswered when
    // the wish ends at "not held". The expected result is one Inhibit and one UnInhibit, not two
    // pairs.
    saver.SetInSight(false);
    EXPECT_TRUE(Until([&] { return screenSaver.Calls.size() == 2; }));
    Settle();
    EXPECT_THAT(screenSaver.Calls, ElementsAre("Inhibit Homeroom", "UnInhibit"));
    EXPECT_EQ(screenSaver.Held(), 0);

    saver.SetInSight(true);
    saver.SetInSight(false);
    saver.SetInSight(true);
    EXPECT_TRUE(Until([&] { return screenSaver.Held() == 1; }));
    Settle();
    // Hold, drop, hold again adds just one Inhibit to the two earlier calls, making three.
    EXPECT_EQ(screenSaver.Calls.size(), 3);
}

TEST_F(ScreenSaverTest, SaysNothingWithoutABusOrWithoutAScreenSaver) {
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    internal::CaptureStderr();
    // The first address has no daemon behind it; the second bus is running, but no screen saver
    // has claimed the name there.
    for (const std::string& address : {std::string("unix:path=/nonexistent/bus"), _bus.Address}) {
        SessionScreenSaver saver(address);
        saver.SetKeepScreenOn(true);
        Settle();
        saver.SetInSight(false);
        saver.SetInSight(true);
        Settle();
        // IsHeldOff reports what the game asked for, not whether a service granted it.
        EXPECT_TRUE(saver.IsHeldOff()) << "The game still wants it.";
    }
    EXPECT_THAT(internal::GetCapturedStderr(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace homeroom::device
