/*
 * Brings a stored savegame up to the current version by running its migrations in order, one
 * version at a time. The constructor checks that the chain has no gaps, so a missing step shows at
 * start-up and not on a player's savegame.
 */
#include "app/savegame/migrations/migration_service.h"

#include <fmt/core.h>

#include "app/savegame/load_error.h"
#include "app/savegame/savegame.h"

namespace homeroom {

MigrationService::MigrationService(std::vector<Migration> migrations) {
    for (Migration& migration : migrations) {
        // Copied first, because the migration is moved from before the message needs its number.
        const int number = migration.Number;
        if (!_migrations.emplace(number, std::move(migration)).second) {
            throw ArgumentException(fmt::format("There are two migrations to version {}.", number));
        }
    }
    for (int version = FirstMigration; version <= CurrentSavegameVersion; ++version) {
        if (!_migrations.contains(version)) {
            throw Exception(
                fmt::format("Not all Migration scripts where provided for the current version missing {}", version));
        }
    }
}

// With a stored version of 5 and a current one of 8, steps 6, 7 and 8 run. A savegame at the
// current version or above comes back unchanged.
json::Value MigrationService::Migrate(StoredSavegame stored) const {
    const JsonMigrationObject root(std::move(stored.Root));
    try {
        const JsonMigrationObject data = root["Data"];
        for (int version = stored.Version + 1; version <= CurrentSavegameVersion; ++version) {
            _migrations.at(version).Migrate(data);
            // Raised only after a step succeeds, so if step 7 throws, the text in the error shows
            // version 6, though its data may hold part of step 7's changes.
            root.Set("Version", version);
        }
    } catch (const std::exception& failure) {
        // `LoadError::IsBeyondRepair` is false for this reason, which marks the savegame as one
        // that must not be replaced.
        throw LoadError(LoadErrorReason::MigrationError,
                        fmt::format("Migration failed while migrating from version {} to {}.\r\n{}\r\n", stored.Version,
                                    CurrentSavegameVersion, failure.what()),
                        root.ToString());
    }
    return root.Node();
}

}  // namespace homeroom
