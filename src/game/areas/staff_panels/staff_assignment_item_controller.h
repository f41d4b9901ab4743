/*
 * Declares the controller behind one candidate entry, with the factory type through which the
 * staff tab makes one per candidate. The entry's disposer carries the click subscriptions, while a
 * lifecycle built on it carries what belongs to one confirmation, so closing the panel leaves the
 * entry working.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/staff_panels/staff_card_controller.h"
#include "platform/base/guid.h"
#include "platform/widgets/item.h"

namespace homeroom {

class IConfirmationService;
class IPanelManagementService;
class ISpriteService;
class IStaffAreaAssignmentsModel;
class IStaffPersistenceRepository;
class ITextBannerService;
class StaffAssignmentItemView;
class StaffAssignmentReplaceView;
template <class TView>
class IViewPool;

struct StaffAssignmentItemControllerDeps {
    const SchoolAreasConfig& _areasConfig;
    IStaffPersistenceRepository& _teachers;
    IStaffAreaAssignmentsModel& _assignments;
    IConfirmationService& _confirmationService;
    IPanelManagementService& _panelManagementService;
    ITextBannerService& _textBannerService;
    ISpriteService& _spriteService;
    IViewPool<StaffAssignmentReplaceView>& _replaceViewPool;
    StaffCardController::Factory _cardFactory;
};

/// Offers one teacher for a classroom: a free one at once, one who teaches elsewhere as a swap to confirm.
class StaffAssignmentItemController final : private StaffAssignmentItemControllerDeps {
public:
    using Deps = StaffAssignmentItemControllerDeps;
    using Factory = di::Factory<StaffAssignmentItemController, StaffAssignmentItemView&, const IStaffPersistence&,
                                AreaId, IDisposer&>;
    StaffAssignmentItemController(Deps deps, StaffAssignmentItemView& view, const IStaffPersistence& teacher,
                                  AreaId area, IDisposer& disposer);

private:
    void ConfirmRelocation();
    // Throws InvalidOperationException when the area has no teacher. What it spawns lasts until
    // _confirmationLifecycle is next reset.
    widgets::Item CreateRelocationPicture(const IStaffPersistence& teacher);

    // An id, not a reference: the teacher is looked up again on a relocation click.
    Guid _teacherId;
    AreaId _area;
    // Holds the two pictured cards and the close subscription; reset before each confirmation and
    // again when its panel closes.
    CustomLifecycle _confirmationLifecycle;
};

}  // namespace homeroom
