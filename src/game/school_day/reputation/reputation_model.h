/*
 * Carries the reputation between the savegame and its users. `ReputationModel` forwards reads and
 * writes to the persistence, whose property is tied to the savegame's field and is the one place
 * where the value is held at run time.
 */
#pragma once

#include "game/school_day/reputation/reputation_savegame.h"
#include "platform/rx/property.h"

namespace homeroom {

/// The current school's reputation. Only the daily exam changes it.
class IReputationModel {
public:
    virtual ~IReputationModel() = default;

    virtual rx::ReadOnlyProperty<double> Reputation() const = 0;
    virtual void ChangeReputation(double newReputation) = 0;
};

class IReputationPersistence {
public:
    virtual ~IReputationPersistence() = default;

    virtual rx::ReadOnlyProperty<double> Reputation() const = 0;
    virtual void SetReputation(double reputation) = 0;
};

// Kept apart from `IReputationPersistence`, so that a class which is given only that one can't get
// at the writable property.
class ICheatReputationPersistence {
public:
    virtual ~ICheatReputationPersistence() = default;

    virtual rx::Property<double> WritableReputation() const = 0;
};

struct ReputationPersistenceDeps {
    IDisposer& _disposer;
    ReputationSavegame& _savegame;
};

// Both interfaces hand out the same property, so a value set through the cheats' one also reaches
// those who observe the reputation through the model.
class ReputationPersistence final : public IReputationPersistence, public ICheatReputationPersistence {
public:
    using Deps = ReputationPersistenceDeps;
    // The dependencies are used only here, to tie the property to the savegame's field; the class
    // keeps neither reference.
    explicit ReputationPersistence(Deps deps) : _reputation(rx::Persisted(deps._savegame.Reputation, deps._disposer)) {}

    rx::ReadOnlyProperty<double> Reputation() const override { return _reputation; }
    void SetReputation(double reputation) override { _reputation.SetValue(reputation); }
    rx::Property<double> WritableReputation() const override { return _reputation; }

private:
    rx::Property<double> _reputation;
};

struct ReputationModelDeps {
    IReputationPersistence& _persistence;
};

class ReputationModel final : public IReputationModel, private ReputationModelDeps {
public:
    using Deps = ReputationModelDeps;
    explicit ReputationModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<double> Reputation() const override { return _persistence.Reputation(); }
    // Takes the complete new reputation, not a difference. It is passed on without rounding or a
    // range check.
    void ChangeReputation(double newReputation) override { _persistence.SetReputation(newReputation); }
};

}  // namespace homeroom
