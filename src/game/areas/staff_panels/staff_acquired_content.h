/*
 * Declares a view that wraps a single staff card, and the content class that takes one from a pool
 * and places it under a parent chosen by the caller.
 */
#pragma once

#include "game/areas/staff_panels/staff_card_controller.h"
#include "game/areas/staff_panels/staff_card_view.h"
#include "platform/base/guid.h"

namespace homeroom {

class IStaffPersistenceRepository;
template <class TView>
class IViewPool;

class StaffAcquiredView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/StaffAcquired.qml";
    using View::View;

    StaffCardView StaffCard{*this, "staffCard"};
};

struct StaffAcquiredContentDeps {
    IStaffPersistenceRepository& _teachers;
    IViewPool<StaffAcquiredView>& _pool;
    StaffCardController::Factory _cardFactory;
};

/// What the reward overlay shows of a new teacher.
class StaffAcquiredContent final : private StaffAcquiredContentDeps {
public:
    using Deps = StaffAcquiredContentDeps;
    explicit StaffAcquiredContent(Deps deps) : Deps(deps) {}

    // The one disposer goes to both the pool and the card controller, so the card's delayed
    // animation ends with it.
    void Show(Guid teacherId, const widgets::Item& parent, IDisposer& disposer);
};

}  // namespace homeroom
