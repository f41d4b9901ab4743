/*
 * Starts a student's behaviours on creation and restarts them at each later start of a day.
 */
#include "game/characters/students/student_behaviour_model.h"

#include "game/characters/behaviour/behaviour_factories.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {

StudentBehaviourModel::StudentBehaviourModel(Deps deps, Guid id, IDisposer& disposer)
    : _id(id), _behaviours(deps._behaviourFactory.CreateBehaviours(id)) {
    _behaviours.Start();
    // The callback uses `this`, so the subscription is tied to the disposer passed in with the
    // model.
    deps._dailyCycleModel.StartDay().Subscribe([this] { _behaviours.Restart(); }).AddTo(disposer);
}

}  // namespace homeroom
