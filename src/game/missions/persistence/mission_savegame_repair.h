#pragma once

#include "game/missions/persistence/mission_savegame.h"

namespace homeroom {

class IMVPLogger;
class MissionsData;

/// Mends what no play leads to and what no mission could start with: a bundle's index below its first mission, and a
/// requirement that the tables do not have. Each repair is logged.
void RepairMissionRecords(MissionFeatureSavegame& savegame, const MissionsData& data, IMVPLogger& logger);

}  // namespace homeroom
