#pragma once

#include <functional>
#include <vector>

#include "core/migration/json_migration_object.h"
#include "platform/time/time.h"

namespace homeroom {

/// Edits a savegame's "Data" from the layout of the version before into that of version `Number`.
struct Migration {
    int Number = 0;
    std::function<void(const JsonMigrationObject& data)> Migrate;
};

/// What a migration may know of the device that it runs on.
struct MigrationEnvironment {
    std::function<DateTime()> UtcNow;
    bool IsIos = false;
};

/// Every migration from version 2 on.
std::vector<Migration> AllMigrations(const MigrationEnvironment& environment);

}  // namespace homeroom
