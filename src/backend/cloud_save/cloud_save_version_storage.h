#pragma once

namespace homeroom {

namespace files {
class Preferences;
}
struct PackageVersionProvider;

/// The version of the cloud savegame that this device last wrote or took; 0 if there was none.
class ICloudSaveVersionStorage {
public:
    virtual ~ICloudSaveVersionStorage() = default;

    virtual void Store(int version) = 0;
    virtual int Get() const = 0;
    void Reset() { Store(0); }
};

struct CloudSaveVersionStorageDeps {
    files::Preferences& _preferences;
    const PackageVersionProvider& _packageVersionProvider;
};

class CloudSaveVersionStorage final : public ICloudSaveVersionStorage, private CloudSaveVersionStorageDeps {
public:
    using Deps = CloudSaveVersionStorageDeps;
    explicit CloudSaveVersionStorage(Deps deps) : Deps(deps) {}

    void Store(int version) override;
    int Get() const override;
};

}  // namespace homeroom
