#pragma once

#include "game/areas/staff_panels/facility_staff_card_controller.h"
#include "game/areas/staff_panels/facility_staff_card_model.h"

namespace homeroom {

class IDispatcher;
class ReactiveButton;
enum class AreaStaffKind;
template <class TView>
class IViewPool;
namespace widgets {
class Item;
}

class IUpgradeableAreaStaffJanitorsTabController {
public:
    virtual ~IUpgradeableAreaStaffJanitorsTabController() = default;

    /// The first janitor's button: where the tutorial's arrow points, and the clicks that it waits for.
    /// Throws `InvalidOperationException` before the hallway's staff tab has first been shown.
    virtual const ReactiveButton& GetJanitorArrowPositionProvider() const = 0;
};

struct UpgradeableAreaFacilityStaffTabControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    const FacilitiesConfig& _facilitiesConfig;
    IViewPool<StaffJanitorCardView>& _cardPool;
    di::Factory<FacilityStaffCardModel, Guid, IDisposer&> _modelFactory;
    di::Factory<StaffJanitorCardController, StaffJanitorCardView&, IFacilityStaffCardModel&, IDisposer&> _cardFactory;
};

/// The staff tab of the hallway and of the cafeteria: a card for everyone who can be hired there. Each list is made the
/// first time it is shown, its first cards at once, the first janitor's among them, and the others two a frame.
class UpgradeableAreaFacilityStaffTabController final : public IUpgradeableAreaStaffJanitorsTabController,
                                                        private UpgradeableAreaFacilityStaffTabControllerDeps {
public:
    using Deps = UpgradeableAreaFacilityStaffTabControllerDeps;
    explicit UpgradeableAreaFacilityStaffTabController(Deps deps) : Deps(deps) {}

    void Initialized(const widgets::Item& janitorsList, const widgets::Item& cooksList);
    /// The staff tab shows this kind of staff.
    void Show(AreaStaffKind kind);
    const ReactiveButton& GetJanitorArrowPositionProvider() const override;

private:
    struct List {
        const widgets::Item* Parent = nullptr;
        bool Made = false;
    };

    void Make(List& list, const std::vector<Guid>& ids);
    StaffJanitorCardView& AddCard(Guid id, const widgets::Item& list);

    List _janitors;
    List _cooks;
    const StaffJanitorCardView* _firstJanitor = nullptr;
};

}  // namespace homeroom
