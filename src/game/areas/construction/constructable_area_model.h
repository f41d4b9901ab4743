/*
 * Sets out how one area gets built: observable properties tell where the construction stands, and
 * commands start it, shorten it, finish it and inaugurate the room. The build panel subscribes to
 * the properties and calls the commands, while the state that must survive a restart lives in the
 * area's persistence record. A skip of build time is announced through `BuildTimeSkipped` and
 * takes effect when its `Done` runs, which leaves room for an animation. The repository holds the
 * models by area and answers questions that span several of them.
 */
#pragma once

#include <functional>

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/construction/construction_status.h"
#include "game/areas/descriptions/area_description.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

class IAnalyticsBus;
class IAnalyticsService;
class ICashPersistence;
class IConstructableAreaPersistenceRepository;
class IDecoratedAreaPanelTrigger;
class IDispatcher;
class IEconomyTransactionPayloadFactory;
class ILocalTimeService;
class IProgressionMilestonePayloadFactory;
class IReputationModel;
class IStaffHiringPersistence;
class ISuperCashPersistence;
class ISyncedCountdownTimer;
template <class Provider>
class ISyncedCountdownTimerFactory;
class ScaledVirtualTimeProvider;
struct ConstructableAreaPersistence;
struct SchoolAreasConfig;

/// The remaining seconds before and after a skip.
struct BuildTimeSkippedAnimationDto {
    double From = 0;
    double To = 0;
    /// Applies the skip. If nobody calls it, that happens after five seconds.
    std::function<void()> Done;
};

/// The gems that finish a construction at once.
double CalculateTimeSkipCost(double secondsLeft);

// Kept apart from the main interface, which derives from it, so a caller that needs just this
// shortcut can be handed a model without seeing the rest.
class IConstructableAreaModelCheat {
public:
    virtual ~IConstructableAreaModelCheat() = default;
    virtual void SkipConstructionEntirely() = 0;
};

/// One area's way from a building site to a staffed room.
class IConstructableAreaModel : public IConstructableAreaModelCheat {
public:
    virtual AreaId Id() const = 0;
    virtual const ConstructableAreaDescription& Requirements() const = 0;
    virtual rx::ReadOnlyProperty<ConstructionStatus> ConstructionState() const = 0;
    // The build panel binds its button to this, so it has to change as soon as a requirement is
    // met or lost.
    virtual rx::ReadOnlyProperty<bool> CanStartConstruction() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsConstructed() const = 0;
    /// Once it has had a teacher; a hallway once it is built. It notifies before `IsConstructed`.
    virtual rx::ReadOnlyProperty<bool> IsFunctional() const = 0;
    virtual rx::ReadOnlyProperty<double> RemainingConstructionSeconds() const = 0;

    virtual rx::ReadOnlyProperty<double> RemainingSkipBuildTimeCooldownSeconds() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsShowingSkipSomeConstructionTime() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsActiveSkipSomeConstructionTime() const = 0;
    // A listener that animates the skip has to call `Done` at its end. `ConstructableAreaView`
    // does so after one second, well within the five-second fallback.
    virtual rx::Observable<BuildTimeSkippedAnimationDto> BuildTimeSkipped() const = 0;
    virtual rx::ReadOnlyProperty<bool> CanFinishConstructionForGems() const = 0;
    virtual rx::ReadOnlyProperty<double> FinishConstructionGemsCost() const = 0;

    // The build panel calls this from a button that `CanStartConstruction` enables.
    virtual void StartConstruction() = 0;
    /// The reward for an advert.
    virtual void SkipSomeTimeFromConstruction() = 0;
    /// Does nothing once the wait is over.
    virtual void FinishConstructionForGems() = 0;
    virtual void InaugurateConstruction() = 0;
};

/// Areas that exist from the start have no model.
class IConstructableAreaModelRepository : public IManagedRepository<AreaId, IConstructableAreaModel> {
public:
    // Areas that exist from the start cannot appear here, as there is no model to point to.
    std::vector<IConstructableAreaModel*> AreasUnderConstruction() const;
    /// Null if nothing is being built.
    IConstructableAreaModel* AreaUnderConstructionClosestToBeFinished() const;
    /// Functional, or without a model.
    bool IsAreaUnlocked(AreaId id) const;
};

// Holds references, so each service has to outlive the models that are built with it.
struct ConstructableAreaModelDeps {
    const SchoolAreasConfig& _descriptions;
    IConstructableAreaPersistenceRepository& _persistences;
    // The repository of the models themselves, through which one area can ask about another, such
    // as the one that has to be built before it.
    IConstructableAreaModelRepository& _constructions;
    IReputationModel& _reputation;
    IPrestigeCostProvider& _prestigeCosts;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IStaffHiringPersistence& _staffHiring;
    ILocalTimeService& _localTime;
    ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>& _timerFactory;
    IDispatcher& _dispatcher;
    IDecoratedAreaPanelTrigger& _decoratedAreaPanel;
    IAnalyticsBus& _analyticsBus;
    IAnalyticsService& _analyticsService;
    IEconomyTransactionPayloadFactory& _transactionPayloads;
    IProgressionMilestonePayloadFactory& _milestonePayloads;
};

// Inherits its dependencies privately: their names read like its own fields, and callers cannot
// reach them. Base classes are initialised before fields, so the field initialisers can already
// use them.
class ConstructableAreaModel final : public IConstructableAreaModel, private ConstructableAreaModelDeps {
public:
    using Deps = ConstructableAreaModelDeps;
    // `disposer` is kept as a reference and has to outlive the model.
    ConstructableAreaModel(Deps deps, AreaId id, IDisposer& disposer);

    AreaId Id() const override { return _id; }
    const ConstructableAreaDescription& Requirements() const override { return _requirements; }
    // Defined out of line because no field here holds the state, and
    // `ConstructableAreaPersistence`, which has a property of this name, is just forward-declared.
    rx::ReadOnlyProperty<ConstructionStatus> ConstructionState() const override;
    rx::ReadOnlyProperty<bool> CanStartConstruction() const override { return _canStart; }
    rx::ReadOnlyProperty<bool> IsConstructed() const override { return _isConstructed; }
    rx::ReadOnlyProperty<bool> IsFunctional() const override { return _isFunctional; }
    rx::ReadOnlyProperty<double> RemainingConstructionSeconds() const override { return _remainingSeconds; }

    rx::ReadOnlyProperty<double> RemainingSkipBuildTimeCooldownSeconds() const override { return _cooldownSeconds; }
    rx::ReadOnlyProperty<bool> IsShowingSkipSomeConstructionTime() const override { return _isShowingSkip; }
    rx::ReadOnlyProperty<bool> IsActiveSkipSomeConstructionTime() const override { return _isSkipActive; }
    // Handed out as an observable, so listeners can subscribe but cannot announce a skip
    // themselves.
    rx::Observable<BuildTimeSkippedAnimationDto> BuildTimeSkipped() const override { return _buildTimeSkipped; }
    rx::ReadOnlyProperty<bool> CanFinishConstructionForGems() const override { return _canFinishForGems; }
    rx::ReadOnlyProperty<double> FinishConstructionGemsCost() const override { return _gemsCost; }

    void StartConstruction() override;
    void SkipSomeTimeFromConstruction() override;
    void FinishConstructionForGems() override;
    void InaugurateConstruction() override;
    void SkipConstructionEntirely() override;

private:
    void FollowState();
    void FollowSkipOffers();
    // Takes the values that change during play as arguments, so a caller can pass the very ones it
    // was just notified of.
    bool MeetsRequirements(ConstructionStatus state, double cash, double reputation) const;
    bool IsWaiting() const;
    void StartTimers();
    ISyncedCountdownTimer& CountDown(const rx::Property<double>& seconds, double from);
    void ApplySkip();
    void ReportInauguration();

    AreaId _id;
    IDisposer& _disposer;
    const ConstructableAreaDescription& _requirements;
    // Its properties write through to the savegame, so setting one of them is all it takes to
    // save.
    ConstructableAreaPersistence& _persistence;
    // Built from `_disposer`, which therefore has to stay declared above it.
    CustomLifecycle _timers{_disposer};
    rx::Property<double> _remainingSeconds;
    rx::Property<double> _cooldownSeconds;
    rx::Subject<BuildTimeSkippedAnimationDto> _buildTimeSkipped;
    rx::ReadOnlyProperty<bool> _canStart;
    // Fields are initialised in the order of their declaration, so this one is set up before
    // `_isConstructed`. The interface promises that it also notifies first; keep the two in this
    // order.
    rx::ReadOnlyProperty<bool> _isFunctional;
    rx::ReadOnlyProperty<bool> _isConstructed;
    rx::ReadOnlyProperty<bool> _isShowingSkip;
    rx::ReadOnlyProperty<bool> _isSkipActive;
    rx::ReadOnlyProperty<double> _gemsCost;
    rx::ReadOnlyProperty<bool> _canFinishForGems;
};

}  // namespace homeroom
