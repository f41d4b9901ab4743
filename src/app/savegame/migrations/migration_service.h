#pragma once

#include <map>

#include "app/savegame/migrations/migrations.h"
#include "app/savegame/savegame_format.h"

namespace homeroom {

/// Brings a stored root forward to the current version, one version at a time.
class MigrationService {
public:
    /// Throws unless there is exactly one migration for every version.
    explicit MigrationService(std::vector<Migration> migrations);

    /// Throws `LoadError`.
    json::Value Migrate(StoredSavegame stored) const;

private:
    static constexpr int FirstMigration = 2;

    std::map<int, Migration> _migrations;
};

}  // namespace homeroom
