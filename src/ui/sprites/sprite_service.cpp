/*
 * Turns ids, kinds and levels into the strings that name a picture. Cash, button and stat icons
 * come straight from configuration, while items and areas are looked up in the level's layout and
 * get a "model:" prefix. School thumbnails also depend on the progress model.
 */
#include "ui/sprites/sprite_service.h"

#include "game/areas/level/level_layout.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/characters/stats/student_stats_config.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_config.h"
#include "platform/text/format.h"
#include "ui/sprites/hud_sprite_config.h"

namespace homeroom {

std::string SpriteService::GetIdleCashIcon(int count) const {
    return _hudSprites.GetIdleCashIcon(count);
}

std::string SpriteService::GetButtonSprite(ButtonColorsType color) const {
    return _hudSprites.GetButtonSprite(color);
}

std::string SpriteService::GetStatIcon(StudentStatKind kind) const {
    return _statsConfig.GetStatIcon(kind);
}

// Searches areas and their items in layout order and stops at the first match, so that order
// decides which item stands for the type. The match is shown at level 1.
std::string SpriteService::GetItemIcon(AreaItemVisualType type) const {
    for (const AreaLayout& area : _level.Areas) {
        for (const ItemLayout& item : area.Items) {
            const AreaItemId id(item.Number, area.Id);
            if (_itemData.GetTypeByAreaItemId(id) == type) return GetItemIcon(id, 1);
        }
    }
    throw ArgumentOutOfRangeException(text::Format("No item of type {0}", type));
}

std::string SpriteService::GetItemIcon(AreaItemId id, int level) const {
    // Level 0 is raised to 1, while level 3 stays 3.
    return "model:" + _level.Area(id.AreaId).Item(id.ItemId).ModelAt(std::max(level, 1));
}

std::string SpriteService::GetAreaBuildPreview(AreaId id) const {
    const auto& construction = _level.Area(id).Construction;
    // Construction is optional, so it is tested before its preview is read.
    if (!construction) {
        throw ArgumentOutOfRangeException(text::Format("Empty optional accessed: GetAreaBuildPreview for {0}", id));
    }
    return "model:" + construction->Preview;
}

// One pass finds both the match and the fallback. If the first usable area teaches another subject
// and the third teaches this one, the first is remembered but the third is returned. The chosen
// area must also have a construction in the layout, or GetAreaBuildPreview throws.
std::string SpriteService::GetPremiumTeacherBySubject(StudentStatKind kind) const {
    std::optional<AreaId> first;
    for (const AreaDescription& area : _areas.AreaDescriptions) {
        if (!area.StatsDescription || !area.ConstructableDescription) continue;
        if (area.StatsDescription->StudentStatKind == kind) return GetAreaBuildPreview(area.AreaId);
        if (!first) first = area.AreaId;
    }
    if (!first) throw ArgumentOutOfRangeException(text::Format("No areas with StudentStatKind ctx({0})", kind));
    return GetAreaBuildPreview(*first);
}

std::string SpriteService::GetSchoolThumbnail(SchoolId id) const {
    return _schools.SchoolById(id).ThumbnailAt(_progress.GetPrestigeLevel(id));
}

// Passes the same current prestige level as GetSchoolThumbnail; the school's own lookup makes the
// difference.
std::string SpriteService::GetSchoolThumbnailPrestige(SchoolId id) const {
    return _schools.SchoolById(id).PrestigeThumbnailAt(_progress.GetPrestigeLevel(id));
}

}  // namespace homeroom
