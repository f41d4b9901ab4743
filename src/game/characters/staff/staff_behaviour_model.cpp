/*
 * Walks one staff member through the school day. On construction the place of work is settled
 * once, and then StartDay() runs at once and on each later start of a day. It restarts the
 * behaviours, sends the character to that place and sets a timer that releases them after the last
 * class.
 */
#include "game/characters/staff/staff_behaviour_model.h"

#include "game/characters/behaviour/behaviour_factories.h"
#include "game/characters/character/character_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

StaffBehaviourModel::StaffBehaviourModel(Deps deps, Guid id, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _character(_characterModels.ById(id)),
      _behaviours(_behaviourFactory.CreateBehaviours(id)),
      _areaId(WorkArea()),
      _release(disposer) {
    _dailyCycleModel.StartDay().StartWith({}).Subscribe([this] { StartDay(); }).AddTo(disposer);
}

AreaId StaffBehaviourModel::WorkArea() const {
    // An id that is not among the teachers belongs to the cafeteria.
    if (!_teachers.Contains(_id)) return _areasConfig.Cafeterias.front();
    const AreaId classroom = _teachers.ById(_id).AssignedArea().Value();
    return classroom == AreaGlossary::None ? _areasConfig.TeacherRooms.front() : classroom;
}

void StaffBehaviourModel::StartDay() {
    _behaviours.Restart();
    _character.SetIntention(_areaId);
    ScheduleLastRelease();
}

void StaffBehaviourModel::ScheduleLastRelease() {
    _release.Reset();
    const auto lastClass = _schedule.AnyClassInterval().GetLastEndInterval();
    // Without a class there is nothing to wait for, so the release comes at once.
    if (!lastClass) return _character.TriggerReleasedFromPeriod();
    // The timer takes a span, not a time: with a last class ending at 14:00 and a start at 09:30
    // it runs for 4:30.
    _gameTimeProvider.Timer(lastClass->Out - _gameTimeProvider.CurrentTime().Value().TimeOfDay())
        .Subscribe([this] { _character.TriggerReleasedFromPeriod(); })
        .AddTo(_release);
}

}  // namespace homeroom
