#pragma once

#include "platform/json/fields.h"

namespace homeroom {

struct ExamsSavegame {
    int RemainingDaysUntilExam = 1;
    /// The last exam's total, without the prestige offset.
    double CurrentExamResults = 0;
    JSON_FIELDS(RemainingDaysUntilExam, CurrentExamResults);
};

}  // namespace homeroom
