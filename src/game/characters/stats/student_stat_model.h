#pragma once

#include <unordered_map>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/guid.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

class IDailyCycleModel;
class IStudentPersistenceRepository;
class IStudentStatsStore;
struct SchoolAreasConfig;
struct StudentStatThresholdConfig;
enum class StudyBonus;

/// The rules by which one student's stats change. Happiness starts afresh every day.
class IStudentStatModel {
public:
    virtual ~IStudentStatModel() = default;

    virtual Guid EntityId() const = 0;
    virtual rx::ReadOnlyProperty<float> GetStatByKind(StudentStatKind kind) const = 0;
    /// Knowledge changes by the amount and the bonus on top. Every stat stays within its limits.
    virtual void ModifyStatBy(StudentStatKind stat, float amount) = 0;
    /// Forgets the school's subjects.
    virtual void ResetKnowledge() = 0;

    /// A fraction, negative for an unhappy student.
    virtual float GetTotalKnowledgeBonus() const = 0;
    virtual StudyBonus BonusByCurrentHappiness() const = 0;

    /// These two throw `InvalidOperationException` for a stat without thresholds.
    virtual rx::ReadOnlyProperty<bool> GetLowerThresholdForStatReachedProperty(StudentStatKind kind) = 0;
    virtual rx::ReadOnlyProperty<bool> GetFulfillmentThresholdForStatReachedProperty(StudentStatKind kind) = 0;
};

/// The students who have come to school at least once in this level.
class IStudentStatModelRepository : public IManagedRepository<Guid, IStudentStatModel> {};

struct StudentStatModelDeps {
    IStudentPersistenceRepository& _stores;
    const StudentStatThresholdConfig& _thresholdConfig;
    const SchoolAreasConfig& _areasConfig;
    IDailyCycleModel& _dailyCycleModel;
};

class StudentStatModel final : public IStudentStatModel, private StudentStatModelDeps {
public:
    using Deps = StudentStatModelDeps;
    StudentStatModel(Deps deps, Guid id, IDisposer& disposer);

    Guid EntityId() const override;
    rx::ReadOnlyProperty<float> GetStatByKind(StudentStatKind kind) const override;
    void ModifyStatBy(StudentStatKind stat, float amount) override;
    void ResetKnowledge() override;
    float GetTotalKnowledgeBonus() const override;
    StudyBonus BonusByCurrentHappiness() const override;
    rx::ReadOnlyProperty<bool> GetLowerThresholdForStatReachedProperty(StudentStatKind kind) override;
    rx::ReadOnlyProperty<bool> GetFulfillmentThresholdForStatReachedProperty(StudentStatKind kind) override;

private:
    using Flags = std::unordered_map<StudentStatKind, rx::ReadOnlyProperty<bool>>;

    void ResetHappiness();

    IStudentStatsStore& _statsStore;
    IDisposer& _disposer;
    Flags _lowerThresholdReached;
    Flags _fulfillmentThresholdReached;
};

}  // namespace homeroom
