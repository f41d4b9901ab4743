/*
 * Declares the storage of the identity id as an interface with one implementation on top of the
 * device's preferences. Clearing the id is the same as storing an empty one.
 */
#pragma once

#include <string>
#include <string_view>

namespace homeroom {

namespace files {
class Preferences;
}
struct PackageVersionProvider;

/// Keeps the player's identity id on the device.
class IBrenloxIdStorage {
public:
    virtual ~IBrenloxIdStorage() = default;

    virtual void Store(std::string_view id) = 0;
    /// Empty if there is none.
    virtual std::string Get() const = 0;
    // Goes through `Store`, so an implementation needs no code of its own for it, and
    // `BrenloxIdStorage` updates the version entry here too.
    void Reset() { Store({}); }
};

struct BrenloxIdStorageDeps {
    files::Preferences& _preferences;
    const PackageVersionProvider& _packageVersionProvider;
};

class BrenloxIdStorage final : public IBrenloxIdStorage, private BrenloxIdStorageDeps {
public:
    using Deps = BrenloxIdStorageDeps;
    explicit BrenloxIdStorage(Deps deps) : Deps(deps) {}

    void Store(std::string_view id) override;
    std::string Get() const override;
};

}  // namespace homeroom
