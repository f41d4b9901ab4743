#pragma once

#include <string>

#include "core/promises/promise.h"
#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace device {
class ITracking;
}
class IPlayerPrefs;

class IMobileAdIdService {
public:
    virtual ~IMobileAdIdService() = default;

    /// Rejected unless the device has an identifier and allows tracking.
    virtual Promise<std::string> GetAdId() = 0;
};

struct MobileAdIdServiceDeps {
    device::ITracking& _tracking;
};

class MobileAdIdService final : public IMobileAdIdService, private MobileAdIdServiceDeps {
public:
    using Deps = MobileAdIdServiceDeps;
    explicit MobileAdIdService(Deps deps) : Deps(deps) {}

    Promise<std::string> GetAdId() override;
};

/// The last advertising identifier that the device gave. It stays when the player later limits tracking.
class IAdvertiserIdentifierService {
public:
    virtual ~IAdvertiserIdentifierService() = default;

    virtual rx::ReadOnlyProperty<std::string> AdvertisingId() const = 0;
    /// Asks the device again, and settles as that request does, once its answer is stored.
    virtual Promise<std::string> GetAdvertisementIdentifierAsync() = 0;
};

struct AdvertiserIdentifierServiceDeps {
    IPlayerPrefs& _playerPrefs;
    IDisposer& _disposer;
    IMobileAdIdService& _mobileAdIdService;
};

class AdvertiserIdentifierService final : public IAdvertiserIdentifierService,
                                          public IInitializable,
                                          private AdvertiserIdentifierServiceDeps {
public:
    using Deps = AdvertiserIdentifierServiceDeps;
    explicit AdvertiserIdentifierService(Deps deps);

    void Initialize() override;
    rx::ReadOnlyProperty<std::string> AdvertisingId() const override { return _advertisingId; }
    Promise<std::string> GetAdvertisementIdentifierAsync() override;

private:
    rx::Property<std::string> _advertisingId;
};

}  // namespace homeroom
