/*
 * Keeps the staff who are at school, tying each entity to a view lifetime while the character and
 * behaviour models live in a longer scope.
 */
#include "game/characters/staff/staff_repository.h"

#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/staff/staff_behaviour_model.h"

namespace homeroom {

StaffRepository::StaffRepository(Deps deps) : Deps(deps), _staff(_viewLifetimes) {}

StaffEntity& StaffRepository::Create(StaffType staffType, Guid id) {
    _viewLifetimes.Create(id);
    // Someone who comes back still has both models, so only a first visit creates them.
    if (!_characterModels.Contains(id)) {
        _characterModels.Create(id);
        _behaviourModels.Create(id);
    }
    const auto entity = MakeDeferred<StaffEntity>(StaffEntity{id, staffType, _characterModels.ById(id)});
    _staff.Add(id, entity);
    return *entity;
}

void StaffRepository::RemoveStaff(Guid id) {
    _viewLifetimes.RemoveAndDispose(id);
    _modelScopes.RemoveAndDispose(id);
}

void StaffRepository::RemoveAllStaff() {
    // Walks the models to reach absent staff too, over a snapshot because RemoveStaff shrinks the
    // collection.
    for (const auto& model : _behaviourModels.Elements().Snapshot()) {
        RemoveStaff(model->EntityId());
    }
}

}  // namespace homeroom
