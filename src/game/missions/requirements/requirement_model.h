#pragma once

#include <memory>

#include "game/missions/data/mission_requirement.h"
#include "platform/rx/property.h"

namespace homeroom {

class MissionRequirementPersistence;

/// Watches one part of the game and keeps a requirement's saved progress.
class IMissionRequirementModel {
public:
    virtual ~IMissionRequirementModel() = default;

    virtual const MissionRequirementDto& Row() const = 0;
    int Id() const { return Row().Id; }
    virtual rx::ReadOnlyProperty<bool> RequirementMet() const = 0;
    virtual rx::ReadOnlyProperty<double> Progress() const = 0;
    /// The progress at which it is met.
    virtual double RequiredValue() const = 0;
};

using RequirementModels = std::vector<std::shared_ptr<IMissionRequirementModel>>;

/// Emits once: as soon as all of them are met at the same time.
rx::Observable<> WhenAllMet(const RequirementModels& requirements);

/// What every kind of requirement model is made from.
struct RequirementSetup {
    MissionRequirementPersistence& Persistence;
    const MissionRequirementDto& Row;
    /// The scope of the mission or bundle that owns the model.
    IDisposer& Disposer;
};

/// The base of every kind. Unless one says otherwise, it is met while its saved progress reaches the required value.
class RequirementModel : public IMissionRequirementModel {
public:
    const MissionRequirementDto& Row() const final { return _row; }
    rx::ReadOnlyProperty<bool> RequirementMet() const override { return _isMet; }
    rx::ReadOnlyProperty<double> Progress() const final;
    double RequiredValue() const final { return _requiredValue; }

protected:
    explicit RequirementModel(const RequirementSetup& setup) : RequirementModel(setup, setup.Row.RequiredValue) {}
    RequirementModel(const RequirementSetup& setup, double requiredValue);

    /// Saves each value as the progress, until the owner ends.
    void Record(const rx::Observable<double>& progress);
    /// The same, but never more than the required value.
    void RecordCapped(const rx::Observable<double>& progress);
    /// Adds each amount to the progress.
    void Accumulate(const rx::Observable<double>& amounts);

    MissionRequirementPersistence& _persistence;
    IDisposer& _disposer;

private:
    MissionRequirementDto _row;
    double _requiredValue;
    rx::ReadOnlyProperty<bool> _isMet;
};

class AutoCompleteRequirementModel final : public RequirementModel {
public:
    explicit AutoCompleteRequirementModel(const RequirementSetup& setup);
};

/// A total over the whole game.
class DoubleRequirementModel final : public RequirementModel {
public:
    DoubleRequirementModel(const RequirementSetup& setup, const rx::ReadOnlyProperty<double>& statistic);
};

/// What a total gains while the model exists.
class DoubleDeltaRequirementModel final : public RequirementModel {
public:
    DoubleDeltaRequirementModel(const RequirementSetup& setup, const rx::ReadOnlyProperty<double>& statistic);
};

/// Counts events, also beyond the required value.
class IncrementalProgressRequirementModel final : public RequirementModel {
public:
    IncrementalProgressRequirementModel(const RequirementSetup& setup, const rx::Observable<>& events);
};

}  // namespace homeroom
