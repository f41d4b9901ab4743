#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/areas/ids/area_id.h"
#include "game/areas/ids/area_type.h"
#include "game/areas/ids/decoration_component_id.h"
#include "game/characters/stats/student_stat_kind.h"
#include "platform/json/fields.h"

namespace homeroom {

class IPrestigeCostProvider;

enum class AreaStatDeliveryKind { None = 0, WhilePeriodActive = 1, HallwaysSingleTick = 2, OthersSingleTick = 3 };
ENUM_NAMES(AreaStatDeliveryKind, None, WhilePeriodActive, HallwaysSingleTick, OthersSingleTick);

/// What it takes to build an area.
struct ConstructableAreaDescription {
    int64_t ConstructionSeconds = 0;
    double CashCost = 0;
    /// Before the prestige offset.
    double Reputation = 0;
    AreaId PreviousConstructedArea = AreaGlossary::None;
    JSON_FIELDS(ConstructionSeconds, CashCost, Reputation, PreviousConstructedArea);

    double MinimumReputation(const IPrestigeCostProvider& prestigeCostProvider) const;
    void Validate() const;
};

/// Which stat an area raises, and when.
struct StatsAreaDescription {
    homeroom::StudentStatKind StudentStatKind = homeroom::StudentStatKind::Happiness;
    AreaStatDeliveryKind StatDeliveryKind = AreaStatDeliveryKind::None;
    /// In seconds of game time.
    int64_t StatsDeliveryCooldown = 0;
    bool AppliesStatsOutsideOfSchedule = false;
    JSON_FIELDS(StudentStatKind, StatDeliveryKind, StatsDeliveryCooldown, AppliesStatsOutsideOfSchedule);

    void Validate() const;
};

/// The coverings with which an area starts.
struct DecoratedAreaDescription {
    DecorationComponentId DefaultFloorId;
    DecorationComponentId DefaultWallsId;
    JSON_FIELDS(DefaultFloorId, DefaultWallsId);

    bool IsDefaultDecoration(DecorationComponentId id) const { return id == DefaultFloorId || id == DefaultWallsId; }
};

/// An area's kind and name, and whether it can be built, raises a stat or can be decorated.
struct AreaDescription {
    homeroom::AreaId AreaId;
    AreaType Type = AreaType::Facility;
    std::string NameTerm;
    std::string SubNameTerm;
    std::optional<ConstructableAreaDescription> ConstructableDescription;
    std::optional<StatsAreaDescription> StatsDescription;
    std::optional<DecoratedAreaDescription> DecoratedDescription;
    JSON_FIELDS(AreaId, Type, NameTerm, SubNameTerm, ConstructableDescription, StatsDescription, DecoratedDescription);

    /// In the current language.
    std::string Name() const;
    std::string SubName() const;
    void Validate() const;
};

}  // namespace homeroom
