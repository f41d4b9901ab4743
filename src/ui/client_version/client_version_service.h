#pragma once

#include <string>

namespace homeroom {

/// Says which build of the game is running.
class IClientVersionService {
public:
    virtual ~IClientVersionService() = default;

    virtual std::string Version() const = 0;
    virtual std::string Build() const = 0;
    /// Version, platform, build and the player's identity in one line, for support.
    virtual std::string CompleteInfoFormatted() const = 0;
};

}  // namespace homeroom
