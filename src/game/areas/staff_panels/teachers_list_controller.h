#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/staff_panels/staff_card_controller.h"
#include "platform/base/guid.h"

namespace homeroom {

class IConfirmationService;
class IStaffPersistenceRepository;
class TeachersItemView;
class TeachersRoomPanelView;
template <class TView>
class IViewPool;

struct TeachersListControllerDeps {
    IDisposer& _disposer;
    IStaffPersistenceRepository& _teachers;
    IConfirmationService& _confirmationService;
    IViewPool<TeachersItemView>& _itemPool;
    StaffCardController::Factory _cardFactory;
};

/// Lists the teachers in the teachers' room, those with a classroom apart from those without, who can be fired.
class TeachersListController final : private TeachersListControllerDeps {
public:
    using Deps = TeachersListControllerDeps;
    explicit TeachersListController(Deps deps) : Deps(deps) {}

    void Build(const TeachersRoomPanelView& view);
    void Clear();
    /// Draws the eye to the newest unassigned teacher, if there is one.
    void AnimateLastTeacher();

private:
    TeachersItemView& AddTeacher(const TeachersRoomPanelView& view, const IStaffPersistence& teacher);
    void ConfirmFiring(Guid id);

    CustomLifecycle _itemLifecycle{_disposer};
    TeachersItemView* _lastUnassigned = nullptr;
};

}  // namespace homeroom
