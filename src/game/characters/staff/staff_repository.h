#pragma once

#include "platform/base/guid.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class ICharacterModel;
class ICharacterModelRepository;
class ICharacterViewLifetimeRepository;
class IStaffBehaviourModelRepository;
enum class StaffType;

/// A teacher or cook who is at school now.
struct StaffEntity {
    Guid EntityId;
    homeroom::StaffType StaffType;
    ICharacterModel& Character;
};

class IStaffRepository {
public:
    virtual ~IStaffRepository() = default;

    /// The entity gets a view one frame later, and leaves the repository when that is despawned.
    virtual StaffEntity& Create(StaffType staffType, Guid id) = 0;
    /// Throws `CommonRepositoriesException` unless they are at school.
    virtual StaffEntity& StaffById(Guid id) const = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<StaffEntity>>& VisibleStaff() const = 0;
    /// These two end the models as well, of those who have gone home too.
    virtual void RemoveStaff(Guid id) = 0;
    virtual void RemoveAllStaff() = 0;
};

struct StaffRepositoryDeps {
    ICharacterViewLifetimeRepository& _viewLifetimes;
    IDisposerRepository<Guid>& _modelScopes;
    ICharacterModelRepository& _characterModels;
    IStaffBehaviourModelRepository& _behaviourModels;
};

class StaffRepository final : public IStaffRepository, private StaffRepositoryDeps {
public:
    using Deps = StaffRepositoryDeps;
    explicit StaffRepository(Deps deps);

    StaffEntity& Create(StaffType staffType, Guid id) override;
    StaffEntity& StaffById(Guid id) const override { return _staff.ById(id); }
    const rx::ReadOnlyCollection<std::shared_ptr<StaffEntity>>& VisibleStaff() const override {
        return _staff.Elements();
    }
    void RemoveStaff(Guid id) override;
    void RemoveAllStaff() override;

private:
    ManagedRepository<Guid, StaffEntity> _staff;
};

}  // namespace homeroom
