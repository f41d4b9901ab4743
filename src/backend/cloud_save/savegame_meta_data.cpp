/*
 * Builds comparable records from the local savegame or from the server's metadata, and decides
 * whether the two conflict. The JSON that `ToJsonText` writes has the fields that `Of` reads back
 * from the server's answer.
 */
#include "backend/cloud_save/savegame_meta_data.h"

#include "app/savegame/meta_data_savegame.h"
#include "app/savegame/savegame.h"
#include "backend/cloud_save/tessaro_savegame_service.h"
#include "platform/json/mapping.h"

namespace homeroom {

SavegameMetaDataDto SavegameMetaDataDto::Of(const ISavegame& savegame) {
    const auto& stamps = savegame.Record<MetaDataSavegame>();
    return {savegame.Id(), savegame.Version(), stamps.CreatedAtUtc, stamps.UpdatedAtUtc, stamps.PlayTimeTicks};
}

std::optional<SavegameMetaDataDto> SavegameMetaDataDto::Of(const CloudSaveHeadDto& head) {
    if (!head.SavegameExists) return SavegameMetaDataDto();
    try {
        const json::Value record = json::Parse(head.MetaDataDto.MetaData);
        // Unknown keys are skipped, so a record with added fields still reads. JSON that is not an
        // object ends as nothing, just like text that does not parse.
        if (record.IsObject()) return json::Read<SavegameMetaDataDto>(record, {.IgnoreUnknownKeys = true});
    } catch (const FormatException&) {
    }
    return std::nullopt;
}

std::string SavegameMetaDataDto::ToJsonText() const {
    return json::Serialize(*this);
}

SavegameMetaDataModel SavegameMetaDataModel::Local(const ISavegame& savegame, int cloudSaveVersion) {
    return {Of(savegame), true, true, cloudSaveVersion};
}

SavegameMetaDataModel SavegameMetaDataModel::Remote(const CloudSaveHeadDto& head) {
    const auto record = Of(head);
    return {record.value_or(SavegameMetaDataDto()), record.has_value(), head.SavegameExists,
            head.MetaDataDto.SavegameVersion};
}

// Any difference in id, format or cloud version is a conflict. Play time counts in one direction
// only: with 1000 s here, 1600 s in the cloud passes and 1601 s conflicts, while 5000 s here
// against 1000 s there gives -4000 and passes.
bool HasSavegameConflict(const SavegameMetaDataModel& local, const SavegameMetaDataModel& remote) {
    constexpr double MaxPlayTimeDiffSeconds = 600;
    if (!remote.Exists || !remote.IsValid) return false;
    return local.Id != remote.Id || local.Version != remote.Version ||
           local.CloudSaveVersion != remote.CloudSaveVersion ||
           remote.PlayTimeSeconds() - local.PlayTimeSeconds() > MaxPlayTimeDiffSeconds;
}

}  // namespace homeroom
