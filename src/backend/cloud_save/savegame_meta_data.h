#pragma once

#include <optional>
#include <string>

#include "platform/json/fields.h"
#include "platform/time/time.h"

namespace homeroom {

class ISavegame;
struct CloudSaveHeadDto;

/// What travels beside an uploaded savegame, so that two can be compared without downloading either.
struct SavegameMetaDataDto {
    std::string Id;
    /// Of the savegame's format.
    int Version = -1;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    int64_t PlayTimeTicks = 0;
    JSON_FIELDS(Id, Version, CreatedAt, UpdatedAt, PlayTimeTicks);

    static SavegameMetaDataDto Of(const ISavegame& savegame);
    /// The default record if the server has no savegame; nothing if it has one whose metadata cannot be read.
    static std::optional<SavegameMetaDataDto> Of(const CloudSaveHeadDto& head);

    std::string ToJsonText() const;
    double PlayTimeSeconds() const { return TimeSpan::FromTicks(PlayTimeTicks).TotalSeconds(); }
};

/// The savegame on this device, or the one in the cloud, as a check found it.
struct SavegameMetaDataModel : SavegameMetaDataDto {
    bool IsValid = false;
    bool Exists = false;
    int CloudSaveVersion = 0;

    static SavegameMetaDataModel Local(const ISavegame& savegame, int cloudSaveVersion);
    static SavegameMetaDataModel Remote(const CloudSaveHeadDto& head);
};

/// Whether the player has to choose. Being ahead of the cloud is never a conflict.
bool HasSavegameConflict(const SavegameMetaDataModel& local, const SavegameMetaDataModel& remote);

}  // namespace homeroom
