/*
 * Gives the game a live object for each cook and janitor on top of the plain records in the
 * savegame. A member exposes the fields of its record as properties that others can watch, and the
 * repository makes members on demand and keeps them by id. A record can exist without a member, so
 * the list of initial staff comes from the records while Elements holds the members made so far.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "repositories/lazy_repository.h"

namespace homeroom {

class ICharacterNamesDataPool;
struct FacilitiesConfig;
struct JanitorCollectionSavegame;
struct JanitorSavegame;
struct StaffConfig;

/// One cook or janitor. Every change is written to the savegame at once.
class IFacilityStaffPersistence {
public:
    virtual ~IFacilityStaffPersistence() = default;

    virtual Guid Id() const = 0;
    virtual rx::Property<int> Level() const = 0;
    virtual rx::Property<int> VisualVariant() const = 0;
    virtual rx::Property<bool> IsPremium() const = 0;
    /// Generated when it is first read.
    virtual const std::string& Name() const = 0;
    // Name returns a reference to the string that this replaces, so a caller that holds on to it
    // sees the new text.
    virtual void SetName(std::string name) = 0;
};

/// The current school's cooks and janitors. `ByIdOrCreate` hires.
class IFacilityStaffPersistenceRepository : public ILazyRepository<Guid, IFacilityStaffPersistence> {
public:
    /// Those who have a record.
    virtual std::vector<Guid> InitialStaff() const = 0;
    /// Keeps the premium ones and the first cook. Only the records change: the level is about to end.
    virtual void ResetCurrentFacilityStaffBecauseOfPrestigeIncrease() = 0;
};

struct FacilityStaffPersistenceDeps {
    const StaffConfig& _staffConfig;
    const FacilitiesConfig& _facilitiesConfig;
    // Needed only when a member without a name is asked for it.
    di::Lazy<ICharacterNamesDataPool> _names;
};

class FacilityStaffPersistence final : public IFacilityStaffPersistence, private FacilityStaffPersistenceDeps {
public:
    using Deps = FacilityStaffPersistenceDeps;
    // The record is held by reference and has to stay in place for as long as the member is used.
    // The disposer bounds the link between the properties and the record.
    FacilityStaffPersistence(Deps deps, Guid id, JanitorSavegame& savegame, IDisposer& disposer);

    Guid Id() const override { return _id; }
    rx::Property<int> Level() const override { return _level; }
    rx::Property<int> VisualVariant() const override { return _visualVariant; }
    rx::Property<bool> IsPremium() const override { return _isPremium; }
    const std::string& Name() const override;
    void SetName(std::string name) override;

private:
    Guid _id;
    // Name reads and writes this directly, even though it is const; the other fields go through
    // the properties below.
    JanitorSavegame& _savegame;
    rx::Property<int> _level;
    rx::Property<int> _visualVariant;
    rx::Property<bool> _isPremium;
};

struct FacilityStaffPersistenceRepositoryDeps {
    IDisposer& _disposer;
    JanitorCollectionSavegame& _savegame;
    const FacilitiesConfig& _facilitiesConfig;
    // Takes the id, the record under that id and the scope of the new member, in this order.
    di::Factory<FacilityStaffPersistence, Guid, JanitorSavegame&, IDisposer&> _factory;
};

class FacilityStaffPersistenceRepository final : public IFacilityStaffPersistenceRepository,
                                                 private FacilityStaffPersistenceRepositoryDeps {
public:
    using Deps = FacilityStaffPersistenceRepositoryDeps;
    explicit FacilityStaffPersistenceRepository(Deps deps);

    IFacilityStaffPersistence& ByIdOrCreate(Guid id) override { return _staff.ByIdOrCreate(id); }
    IFacilityStaffPersistence* Find(Guid id) const override { return _staff.Find(id); }
    const rx::ReadOnlyCollection<std::shared_ptr<IFacilityStaffPersistence>>& Elements() const override {
        return _staff.Elements();
    }
    // Read from the records at each call, so it also lists members hired since the level was
    // loaded.
    std::vector<Guid> InitialStaff() const override;
    void ResetCurrentFacilityStaffBecauseOfPrestigeIncrease() override;

private:
    // Has to be declared before _staff, which is constructed with it and is destroyed first.
    DisposerRepository<Guid> _scopes{_disposer};
    LazyRepository<Guid, IFacilityStaffPersistence> _staff;
};

}  // namespace homeroom
