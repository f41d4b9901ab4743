#pragma once

#include <cstdint>
#include <string>

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

/// Stamped by every full save. The envelope holds a copy, which can be read without decompressing.
struct MetaDataSavegame {
    DateTime CreatedAtUtc;
    DateTime UpdatedAtUtc;
    std::string ClientVersionCreatedAt;
    std::string ClientBuildCreatedAt;
    std::string ClientVersion;
    std::string ClientBuild;
    int64_t PlayTimeTicks = 0;
    JSON_FIELDS(CreatedAtUtc, UpdatedAtUtc, ClientVersionCreatedAt, ClientBuildCreatedAt, ClientVersion, ClientBuild,
                PlayTimeTicks);
};

}  // namespace homeroom
