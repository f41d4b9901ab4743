#pragma once

#include <string>

#include "game/areas/ids/area_item_id.h"
#include "game/school_day/ids/school_id.h"
#include "platform/di/deps.h"

namespace homeroom {

class IProgressModel;
class IUpgradeableAreaItemData;
enum class AreaItemVisualType;
enum class ButtonColorsType;
enum class StudentStatKind;
struct HudSpriteConfig;
struct LevelLayout;
struct SchoolAreasConfig;
struct SchoolCollectionConfig;
struct StudentStatsConfig;

/// Tells panels which picture to show. A sprite is the source of an `Icon`; areas and items are the current school's.
class ISpriteService {
public:
    virtual ~ISpriteService() = default;

    virtual std::string GetIdleCashIcon(int count) const = 0;
    /// A tone of the kit.
    virtual std::string GetButtonSprite(ButtonColorsType color) const = 0;
    virtual std::string GetStatIcon(StudentStatKind kind) const = 0;
    /// Of the school's first item of that kind. Throws `ArgumentOutOfRangeException` if it has none.
    virtual std::string GetItemIcon(AreaItemVisualType type) const = 0;
    /// An item that is not yet bought looks as it will at level 1.
    virtual std::string GetItemIcon(AreaItemId id, int level) const = 0;
    /// Throws `ArgumentOutOfRangeException` for an area that cannot be built.
    virtual std::string GetAreaBuildPreview(AreaId id) const = 0;
    /// The preview of the constructable area that teaches it, or else of the first one that teaches anything.
    virtual std::string GetPremiumTeacherBySubject(StudentStatKind kind) const = 0;
    /// The school as it is at its prestige level, and as its next prestige makes it.
    virtual std::string GetSchoolThumbnail(SchoolId id) const = 0;
    virtual std::string GetSchoolThumbnailPrestige(SchoolId id) const = 0;
};

struct SpriteServiceDeps {
    const HudSpriteConfig& _hudSprites;
    const StudentStatsConfig& _statsConfig;
    const SchoolAreasConfig& _areas;
    const SchoolCollectionConfig& _schools;
    IProgressModel& _progress;
    const LevelLayout& _level;
    IUpgradeableAreaItemData& _itemData;
};

class SpriteService final : public ISpriteService, private SpriteServiceDeps {
public:
    using Deps = SpriteServiceDeps;
    explicit SpriteService(Deps deps) : Deps(deps) {}

    std::string GetIdleCashIcon(int count) const override;
    std::string GetButtonSprite(ButtonColorsType color) const override;
    std::string GetStatIcon(StudentStatKind kind) const override;
    std::string GetItemIcon(AreaItemVisualType type) const override;
    std::string GetItemIcon(AreaItemId id, int level) const override;
    std::string GetAreaBuildPreview(AreaId id) const override;
    std::string GetPremiumTeacherBySubject(StudentStatKind kind) const override;
    std::string GetSchoolThumbnail(SchoolId id) const override;
    std::string GetSchoolThumbnailPrestige(SchoolId id) const override;
};

}  // namespace homeroom
