/*
 * Passes a copy of the results on as soon as display is allowed, through one replaceable
 * subscription.
 */
#include "game/school_day/exams/exam_results_trigger.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/school_day/exams/exam_results_visibility_model.h"

namespace homeroom {

void ExamResultsTrigger::PublishResults(const ExamResultsPanelDto& results) {
    // Take(1) ends the wait after one showing. Without it, each later return to true would send
    // the same results again.
    _wait.Set(IfTrue(_visibilityModel.CanBeDisplayedNow()).Take(1).Subscribe([this, results] {
        _showResults.OnNext(results);
    }));
}

}  // namespace homeroom
