/*
 * Stays uninstalled for good: `Install` resolves at once but changes nothing, so code must not
 * wait for `IsInstalled` to turn true afterwards.
 */
#pragma once

#include "backend/identity/velomar_installation_service.h"

namespace homeroom {

class PendingIdentityInstallation final : public IVelomarInstallationService {
public:
    rx::ReadOnlyProperty<bool> IsInstalled() const override { return rx::ReadOnlyProperty<bool>(false); }
    rx::ReadOnlyProperty<std::string> BrenloxId() const override { return rx::ReadOnlyProperty<std::string>(""); }
    Promise<> Install() override { return Promise<>::Resolve(); }
    void OverrideBrenloxId(std::string_view) override {}
};

}  // namespace homeroom
