#pragma once

#include <optional>

#include "game/areas/upgrades/upgradeable_area_item_data.h"

namespace homeroom {

class IDisposer;
class IMVPLogger;
class IStaffStatBonusModel;
class IUpgradeableAreaItemModel;
class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;
struct StudentEntity;

struct StudentStatDeliveryModelDeps {
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IStaffStatBonusModel& _staffBonus;
    IMVPLogger& _logger;
};

/// One tick of one area: the gains of its whole-room items and of the item in use, raised by its teacher's bonus.
class StudentStatDeliveryModel : private StudentStatDeliveryModelDeps {
public:
    using Deps = StudentStatDeliveryModelDeps;
    StudentStatDeliveryModel(Deps deps, AreaId id, IDisposer& disposer);
    StudentStatDeliveryModel(const StudentStatDeliveryModel&) = delete;
    StudentStatDeliveryModel& operator=(const StudentStatDeliveryModel&) = delete;

    void ApplyStatsToStudent(StudentEntity& student);
    void ApplyStatsToStudent(StudentEntity& student, std::optional<AreaItemId> itemInUse);

private:
    void RecalculateRoomStatGains();

    IUpgradeableAreaModel& _area;
    std::vector<const IUpgradeableAreaItemModel*> _wholeRoomItems;
    StatGains _roomGains;
    /// Kept so that a tick allocates nothing.
    StatGains _tickGains;
};

}  // namespace homeroom
