/*
 * Creates a student's stat properties on demand, so a new store needs no setup.
 */
#include "game/characters/stats/student_stats_store.h"

#include "game/characters/stats/student_stat_threshold_config.h"

namespace homeroom {

const rx::Property<float>& StudentStatsStore::Stat(StudentStatKind kind) const {
    // try_emplace leaves an existing property and its value alone. GetInitial runs on each call,
    // however, so an undefined kind throws every time.
    return _stats.try_emplace(kind, StudentStatThresholdConfig::GetInitial(kind)).first->second;
}

}  // namespace homeroom
