#pragma once

#include <functional>

#include "platform/base/enum_names.h"

namespace homeroom::device {

enum class ReachabilityState { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
ENUM_NAMES(ReachabilityState, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// Whether there is a network route; no server is asked. Cheap enough to read every frame.
class Reachability {
public:
    ReachabilityState State() const { return _source(); }
    bool IsOnline() const { return State() != ReachabilityState::NotReachable; }

    void SetState(ReachabilityState state);
    /// From now on, reports what the desktop's network manager says. Without one, the machine counts as online.
    void FollowSystem();

private:
    std::function<ReachabilityState()> _source = [] { return ReachabilityState::ReachableViaLocalAreaNetwork; };
};

}  // namespace homeroom::device
