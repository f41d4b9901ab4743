#pragma once

#include <functional>

namespace homeroom::host {

/// While it lives, calls `leave` once when Qt tells that its connection to the X server broke, as when the display
/// goes away at a logout, and then ends the process with status 1, as Qt would next with `exit`, without returning
/// from its event loop; by the time that `exit` ran its handlers, what saving needs might be gone. Qt's warning is the
/// first that the game hears of it, and it is not part of Qt's public API: should its wording change, the game ends as
/// before, without saving, and `scripts/check-display-loss` fails.
class DisplayLossWatch {
public:
    explicit DisplayLossWatch(std::function<void()> leave);
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;
    ~DisplayLossWatch();
};

}  // namespace homeroom::host
