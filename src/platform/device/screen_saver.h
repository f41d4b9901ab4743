#pragma once

#include <memory>
#include <string>

namespace homeroom::device {

class StandInControl;

/// The display's sleep. A phone keeps the screen on only while the game is in front; the desktop does so only while
/// the game's window is in sight.
class IScreenSaver {
public:
    virtual ~IScreenSaver() = default;

    virtual void SetKeepScreenOn(bool keepOn) = 0;
};

/// Holds the screen saver off while the game asks it to and its window is in sight.
class ScreenSaver : public IScreenSaver {
public:
    void SetKeepScreenOn(bool keepOn) final;
    /// Shown and not minimised, as the window is at the start.
    void SetInSight(bool inSight);
    bool IsHeldOff() const { return _isHeldOff; }

protected:
    /// On every change of `IsHeldOff`.
    virtual void HoldOff(bool holdOff) = 0;

private:
    void Update();

    bool _keepOn = false;
    bool _inSight = true;
    bool _isHeldOff = false;
};

/// Asks the desktop session's screen saver, over D-Bus (`org.freedesktop.ScreenSaver`). Where there is no session bus,
/// or no screen saver on it, it does nothing and says nothing. It lets go when it ends, as a screen saver does by
/// itself for a program that leaves the bus.
class SessionScreenSaver final : public ScreenSaver {
public:
    /// On the bus at that address; by default on the session's.
    explicit SessionScreenSaver(const std::string& busAddress = {});
    ~SessionScreenSaver() override;

private:
    class Bus;

    void HoldOff(bool holdOff) override;

    std::unique_ptr<Bus> _bus;
};

/// For runs without a window: notes "screen: kept on" and "screen: may sleep" in the journal.
class ScreenSaverStandIn final : public ScreenSaver {
public:
    explicit ScreenSaverStandIn(StandInControl& control) : _control(control) {}

private:
    void HoldOff(bool holdOff) override;

    StandInControl& _control;
};

}  // namespace homeroom::device
