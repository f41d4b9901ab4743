#pragma once

#include <functional>

namespace homeroom::host {

/// From now on, for the rest of the process, Xlib's word that its connection to the X server broke ends the process
/// as a `DisplayLossWatch` does, also when none lives: Xlib would end it with `exit`, whose handlers run beneath a game
/// that is still whole. The first thread that calls Xlib after the break hears it, which need not be the main thread:
/// another one hands it over, and waits. Call it once Qt has connected, which sets Xlib's handler of its own.
void HearDisplayLoss();

/// While it lives, calls `leave` once when Xlib or Qt tells that the connection to the X server broke, as when the
/// display goes away at a logout, and then ends the process with status 1, as Qt would next with `exit`, without
/// returning from its event loop; by the time that `exit` ran its handlers, what saving needs might be gone. Xlib
/// tells first where the game draws (`HearDisplayLoss`); Qt's warning, on the main thread, where its event loop finds
/// the break first. That warning is not part of Qt's public API: should its wording change, a break found so ends the
/// game unsaved, as before, and `scripts/check-display-loss` may fail.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> leave);
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
    ~DisplayLossWatch();
};

}  // namespace homeroom::host
