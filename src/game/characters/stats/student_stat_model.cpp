/*
 * Applies the rules for one student's stats to a store that holds the values. Construction resets
 * happiness and the school's subjects, and each new day resets happiness again. The bonuses and
 * threshold flags are worked out from the same stored values, so they reflect whatever
 * ModifyStatBy last wrote.
 */
#include "game/characters/stats/student_stat_model.h"

#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schools/school_areas_config.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// Throws before the caller touches its cache, so a stat without a threshold leaves no entry
// behind.
float RequireThreshold(std::optional<float> threshold, StudentStatKind kind) {
    if (!threshold) throw InvalidOperationException(text::Format("no threshold defined for {0}", kind));
    return *threshold;
}

}  // namespace

// The store may already exist for this id, in which case the two resets overwrite what it held for
// these stats.
StudentStatModel::StudentStatModel(Deps deps, Guid id, IDisposer& disposer)
    : Deps(deps), _statsStore(_stores.ByIdOrCreate(id)), _disposer(disposer) {
    ResetHappiness();
    ResetKnowledge();
    _dailyCycleModel.StartDay().Subscribe([this] { ResetHappiness(); }).AddTo(disposer);
}

Guid StudentStatModel::EntityId() const {
    return _statsStore.Id();
}

rx::ReadOnlyProperty<float> StudentStatModel::GetStatByKind(StudentStatKind kind) const {
    return _statsStore.GetStat(kind);
}

void StudentStatModel::ModifyStatBy(StudentStatKind stat, float amount) {
    if (!enums::IsDefined(stat)) throw ArgumentOutOfRangeException("stat");
    // The bonus scales losses as well as gains: at 0.2 a change of 10 becomes 12, and -10 becomes
    // -12. It is read before the new value is stored, so a change never affects its own bonus.
    if (stat != StudentStatKind::Happiness) amount *= 1 + GetTotalKnowledgeBonus();
    const float value = GetStatByKind(stat).Value() + amount;
    _statsStore.SetStat(stat, std::clamp(value, 0.0F, StudentStatThresholdConfig::StatLimit));
}

void StudentStatModel::ResetKnowledge() {
    // Only the current school's subjects are zeroed.
    for (const StudentStatKind subject : _areasConfig.SchoolStats()) {
        _statsStore.SetStat(subject, 0);
    }
}

void StudentStatModel::ResetHappiness() {
    _statsStore.SetStat(StudentStatKind::Happiness, StudentStatThresholdConfig::GetInitial(StudentStatKind::Happiness));
}

float StudentStatModel::GetTotalKnowledgeBonus() const {
    float total = 0;
    // Adds up one bonus per configured entry, each looked up by that stat's present value.
    for (const auto& entry : _thresholdConfig.KnowledgeBonusStatThresholds) {
        total += _thresholdConfig.GetKnowledgeBonusForStatAtValue(entry.Kind, GetStatByKind(entry.Kind).Value());
    }
    return total;
}

StudyBonus StudentStatModel::BonusByCurrentHappiness() const {
    return _thresholdConfig.StudyBonusByHappinessValue(GetStatByKind(StudentStatKind::Happiness).Value());
}

rx::ReadOnlyProperty<bool> StudentStatModel::GetLowerThresholdForStatReachedProperty(StudentStatKind kind) {
    // Each flag is derived once and then shared by later callers.
    if (_lowerThresholdReached.contains(kind)) return _lowerThresholdReached[kind];
    const float threshold = RequireThreshold(_thresholdConfig.GetLowerThresholdForStatKind(kind), kind);
    // Strictly below: with a threshold of 30, 29.9 gives true and 30 gives false.
    return _lowerThresholdReached[kind] =
               GetStatByKind(kind).Select([=](float value) { return value < threshold; }).ToReadOnlyProperty(_disposer);
}

rx::ReadOnlyProperty<bool> StudentStatModel::GetFulfillmentThresholdForStatReachedProperty(StudentStatKind kind) {
    if (_fulfillmentThresholdReached.contains(kind)) return _fulfillmentThresholdReached[kind];
    const float threshold = RequireThreshold(_thresholdConfig.GetFulfillmentThresholdForStatKind(kind), kind);
    // Here the threshold itself counts: with 80, a value of 80 already gives true.
    return _fulfillmentThresholdReached[kind] = GetStatByKind(kind)
                                                    .Select([=](float value) { return value >= threshold; })
                                                    .ToReadOnlyProperty(_disposer);
}

}  // namespace homeroom
