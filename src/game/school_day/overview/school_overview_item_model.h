/*
 * Declares the model behind one school's card, with an interface that lets the card read two live
 * flags and trigger one action. The implementation combines the school's saved record with the
 * current reputation, and passes the actual change of school on to the progress model.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class IAnalyticsBus;
class IProgressModel;
class IProgressionMilestonePayloadFactory;
class IReputationModel;
class ISchoolPersistence;
class ISchoolPersistenceRepository;
struct SchoolConfig;

/// The way into one school.
class ISchoolOverviewItemModel {
public:
    virtual ~ISchoolOverviewItemModel() = default;

    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
    /// Whether the school being played has the reputation for it.
    virtual rx::ReadOnlyProperty<bool> CanUnlock() const = 0;
    /// Unlocks the school first, if need be.
    virtual void GoToSchool() = 0;
};

struct SchoolOverviewItemModelDeps {
    IProgressModel& _progressModel;
    IReputationModel& _reputationModel;
    ISchoolPersistenceRepository& _schools;
    IAnalyticsBus& _analyticsBus;
    IProgressionMilestonePayloadFactory& _milestonePayloadFactory;
};

class SchoolOverviewItemModel final : public ISchoolOverviewItemModel, private SchoolOverviewItemModelDeps {
public:
    using Deps = SchoolOverviewItemModelDeps;
    // `config` is read again at each change of reputation, so it must outlive the model, as must
    // everything in `deps`.
    SchoolOverviewItemModel(Deps deps, const SchoolConfig& config, IDisposer& disposer);

    rx::ReadOnlyProperty<bool> IsUnlocked() const override;
    rx::ReadOnlyProperty<bool> CanUnlock() const override { return _canUnlock; }
    void GoToSchool() override;

private:
    ISchoolPersistence& _school;
    // Derived from `_reputationModel`, which is ready by then because the deps base is constructed
    // before the members.
    rx::ReadOnlyProperty<bool> _canUnlock;
};

}  // namespace homeroom
