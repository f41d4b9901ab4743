#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/rx/property.h"

namespace homeroom {

/// The kinds of account that the identity service links. They are sent by these names.
enum class AuthenticationProvider { google = 0, testing = 1, gameCenter = 2, appleTeams = 3 };
ENUM_NAMES(AuthenticationProvider, google, testing, gameCenter, appleTeams);

class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    virtual rx::ReadOnlyProperty<bool> IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual rx::ReadOnlyProperty<std::string> AuthenticationId() const = 0;
};

}  // namespace homeroom
