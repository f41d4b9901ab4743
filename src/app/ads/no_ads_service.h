#pragma once

#include "platform/rx/property.h"

namespace homeroom {

/// Whether the player owns the item that grants every video's reward without the video.
class INoAdsService {
public:
    virtual ~INoAdsService() = default;

    virtual rx::ReadOnlyProperty<bool> CanSkipAds() const = 0;
    virtual void SetCanSkipAds(bool enabled) = 0;
};

class NoAdsService final : public INoAdsService {
public:
    rx::ReadOnlyProperty<bool> CanSkipAds() const override { return _canSkipAds; }
    void SetCanSkipAds(bool enabled) override { _canSkipAds.SetValue(enabled); }

private:
    rx::Property<bool> _canSkipAds;
};

}  // namespace homeroom
