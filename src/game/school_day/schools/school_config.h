#pragma once

#include <string>
#include <vector>

#include "game/school_day/ids/school_id.h"
#include "game/school_day/schedules/school_schedules_config.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

/// One school. The level binds the current one, and its `Areas` and `Schedules`.
struct SchoolConfig {
    homeroom::SchoolId SchoolId;
    /// Shown as it is, in every language.
    std::string SchoolNameKey;
    std::string SchoolDescriptionKey;
    /// What the school being played has to reach before this one can be unlocked.
    int UnlockReputation = 0;
    /// Pictures of the school, and of what its next prestige makes of it; "{prestige}" stands for the level shown.
    std::string SchoolThumbnail;
    std::string SchoolThumbnailPrestige;
    SchoolAreasConfig Areas;
    SchoolSchedulesConfig Schedules;
    JSON_FIELDS(SchoolId, SchoolNameKey, SchoolDescriptionKey, UnlockReputation, SchoolThumbnail,
                SchoolThumbnailPrestige, Areas, Schedules);

    /// The scene of its first prestige level.
    int SceneIndex() const { return SchoolGlossary::SceneIndexOf(SchoolId); }
    /// The picture of the school at that prestige level.
    std::string ThumbnailAt(int prestigeLevel) const;
    /// The picture of the school that a prestige from that level leads to.
    std::string PrestigeThumbnailAt(int prestigeLevel) const;
    void Validate() const;
};

struct SchoolCollectionConfig {
    /// In the order in which they are shown.
    std::vector<SchoolConfig> Schools;

    /// Reads config/schools/<id>.json for every school.
    static SchoolCollectionConfig Load();
    /// Throws `ArgumentOutOfRangeException`.
    const SchoolConfig& SchoolById(SchoolId id) const;
};

}  // namespace homeroom
