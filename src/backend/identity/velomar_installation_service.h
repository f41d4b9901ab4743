#pragma once

#include <string>

#include "core/promises/promise.h"
#include "platform/rx/property.h"

namespace homeroom {

/// Obtains this installation's player id from the identity service.
class IVelomarInstallationService {
public:
    virtual ~IVelomarInstallationService() = default;

    virtual rx::ReadOnlyProperty<bool> IsInstalled() const = 0;
    /// Empty until installed. It is stored before anyone hears of a change.
    virtual rx::ReadOnlyProperty<std::string> BrenloxId() const = 0;
    virtual Promise<> Install() = 0;
    virtual void OverrideBrenloxId(std::string_view id) = 0;
};

}  // namespace homeroom
