#pragma once

#include <string>

#include "core/promises/promise.h"
#include "platform/rx/property.h"

namespace homeroom {

class IBrenloxIdStorage;
class VelomarConnection;
class VelomarLogger;
struct RequestResult;

/// Obtains this installation's player id from the identity service.
class IVelomarInstallationService {
public:
    virtual ~IVelomarInstallationService() = default;

    virtual rx::ReadOnlyProperty<bool> IsInstalled() const = 0;
    /// Empty until installed. It is stored before anyone hears of a change.
    virtual rx::ReadOnlyProperty<std::string> BrenloxId() const = 0;
    /// Resolves at once while another installation runs: who needs the id watches `BrenloxId`.
    virtual Promise<> Install() = 0;
    virtual void OverrideBrenloxId(std::string_view id) = 0;
};

struct VelomarInstallationServiceDeps {
    VelomarConnection& _connection;
    IBrenloxIdStorage& _brenloxIdStorage;
    VelomarLogger& _logger;
};

class VelomarInstallationService final : public IVelomarInstallationService, private VelomarInstallationServiceDeps {
public:
    using Deps = VelomarInstallationServiceDeps;
    explicit VelomarInstallationService(Deps deps);

    rx::ReadOnlyProperty<bool> IsInstalled() const override { return _isInstalled; }
    rx::ReadOnlyProperty<std::string> BrenloxId() const override { return _brenloxId; }
    Promise<> Install() override;
    void OverrideBrenloxId(std::string_view id) override;

private:
    void OnInstallSuccess(const RequestResult& result, const Resolver<>& resolver);
    void Fail(const Error& error, const Resolver<>& resolver);

    rx::Property<std::string> _brenloxId;
    rx::Property<bool> _isInstalled;
    bool _isInstalling = false;
};

}  // namespace homeroom
