/*
 * Registers the views, view pools, models and controllers behind the area panels with the
 * container, in four groups: construction, decoration, staff and upgrade. InstallAreaPanels is the
 * single way in; it binds the looks config and then runs the groups one after another. Whole
 * panels go through BindPanel, the repeated cards, rows and cells inside them through
 * BindViewPool, and plain classes through Bind, where As names the interfaces that the class is
 * bound to.
 */
#include "game/areas/area_panels_installer.h"

#include "extensions/binding_extensions.h"
#include "game/areas/construction/constructable_area_controller.h"
#include "game/areas/construction/constructable_area_panel_controller.h"
#include "game/areas/construction/constructable_area_panel_view.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/decoration_panel/decorated_area_panel_controller.h"
#include "game/areas/decoration_panel/decorated_area_panel_view.h"
#include "game/areas/decoration_panel/decoration_item_view.h"
#include "game/areas/decoration_panel/decorations_tab_controller.h"
#include "game/areas/staff_panels/facility_staff_card_view.h"
#include "game/areas/staff_panels/facility_staff_tab_controller.h"
#include "game/areas/staff_panels/staff_acquired_content.h"
#include "game/areas/staff_panels/staff_tab_controller.h"
#include "game/areas/staff_panels/teacher_room_initializer.h"
#include "game/areas/staff_panels/teachers_list_controller.h"
#include "game/areas/staff_panels/teachers_room_panel_controller.h"
#include "game/areas/staff_panels/teachers_room_panel_view.h"
#include "game/areas/upgrade_panel/items_tab_controller.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_controller.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_view.h"
#include "ui/panels/panel_bindings.h"

namespace homeroom {
namespace {

void InstallConstructionPanels(di::Container& container) {
    container.Bind<ConstructableAreaViews>();
    container.Bind<ConstructableAreaInitializer>();
    BindPanel<ConstructableAreaPanelView>(container);
    container.Bind<ConstructableAreaPanelController>();
    // Bound by its interface, so code that needs the trigger asks for IConstructableAreaTrigger
    // and not for the class.
    container.Bind<ConstructableAreaTrigger>().As<IConstructableAreaTrigger>();
}

// The item and section views are pooled because a panel shows a varying number of them; the panel
// itself is bound as one view.
void InstallDecorationPanels(di::Container& container) {
    BindViewPool<DecorationItemView>(container);
    BindViewPool<DecorationSectionView>(container);
    container.Bind<UpgradeableAreaDecorationsTabController>();
    BindPanel<DecoratedAreaPanelView>(container);
    container.Bind<DecoratedAreaPanelController>();
}

// Covers two screens: the staff tabs of an upgradeable area come first, then the teachers' room
// with its list, its initializer and the content shown for newly acquired staff.
void InstallStaffPanels(di::Container& container) {
    BindViewPool<StaffAssignmentItemView>(container);
    BindViewPool<StaffAssignmentReplaceView>(container);
    container.Bind<UpgradeableAreaStaffTabController>();
    BindViewPool<StaffJanitorCardView>(container);
    // The class is named beside its interface, so the tab can be asked for either way. Dropping
    // one of the two would break whoever asks by that name.
    container.Bind<UpgradeableAreaFacilityStaffTabController>()
        .As<IUpgradeableAreaStaffJanitorsTabController, UpgradeableAreaFacilityStaffTabController>();

    BindPanel<TeachersRoomPanelView>(container);
    BindViewPool<TeachersItemView>(container);
    container.Bind<TeachersListController>();
    container.Bind<TeachersRoomPanelController>();
    container.Bind<TeacherRoomInitializer>();
    BindViewPool<StaffAcquiredView>(container);
    container.Bind<StaffAcquiredContent>();
}

void InstallUpgradePanel(di::Container& container) {
    BindPanel<UpgradeableAreaPanelView>(container);
    BindViewPool<UpgradeableItemPanelGridItemView>(container);
    BindViewPool<UpgradeableAreaPanelStatItemView>(container);
    // One model under two interfaces: readers of the panel's state take the first, and code that
    // only sets off its animation takes the second.
    container.Bind<UpgradeableAreaPanelModel>().As<IUpgradeableAreaPanelModel, IUpgradeableAreaPanelAnimationTrigger>();
    // Only the tutorial's interface is named here, so a new user of this controller needs either
    // that interface or a further name in this list.
    container.Bind<UpgradeableAreaPanelController>().As<ITutorialUpgradeableAreaPanelController>();
    container.Bind<UpgradeableAreaItemsTabController>();
}

}  // namespace

void InstallAreaPanels(di::Container& container) {
    BindConfig<AreaLooksConfig>(container, "config/area_looks.json");
    InstallConstructionPanels(container);
    InstallDecorationPanels(container);
    InstallStaffPanels(container);
    InstallUpgradePanel(container);
}

}  // namespace homeroom
