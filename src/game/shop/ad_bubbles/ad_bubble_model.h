#pragma once

#include "platform/rx/property.h"

namespace homeroom {

/// A reward that a bubble of the HUD offers for a video.
class IAdBubbleModel {
public:
    virtual ~IAdBubbleModel() = default;

    virtual rx::ReadOnlyProperty<bool> AdAvailableAndUnlocked() const = 0;
    /// Does nothing once the reward has been paid, though the bubble lingers.
    virtual void PlayAd() = 0;
};

class IInstantCashAdModel : public IAdBubbleModel {
public:
    virtual rx::ReadOnlyProperty<double> InstantCashAmount() const = 0;
};

class IInstantGemsAdModel : public IAdBubbleModel {};

class ICheatInstantCashAdBubble {
public:
    virtual ~ICheatInstantCashAdBubble() = default;

    virtual void ShowBubble() = 0;
};

}  // namespace homeroom
