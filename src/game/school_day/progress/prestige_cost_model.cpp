/*
 * Looks up the price multipliers and the reputation offset for the current school at its current
 * prestige level. Nothing is cached, so each call reflects the school and level of that moment.
 */
#include "game/school_day/progress/prestige_cost_model.h"

#include "game/school_day/progress/progress_config.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {

double PrestigeCostModel::CostMultiplier() const {
    const SchoolId school = _progressModel.CurrentSchoolId().Value();
    return _config.GetCostMultiplier(school, _progressModel.GetPrestigeLevel(school));
}

double PrestigeCostModel::TeachersCostMultiplier() const {
    const SchoolId school = _progressModel.CurrentSchoolId().Value();
    return _config.GetTeachersCostMultiplier(school, _progressModel.GetPrestigeLevel(school));
}

double PrestigeCostModel::ReputationOffset() const {
    const SchoolId school = _progressModel.CurrentSchoolId().Value();
    // One level is subtracted because the lookup adds one. At level 3 it passes 2 and gets the row
    // for level 3; at level 1 it passes 0 and gets 0 unless there is a row for level 1.
    return _config.GetReputationNeededForNextLevel(school, _progressModel.GetPrestigeLevel(school) - 1);
}

}  // namespace homeroom
