/*
 * Declares the controller that ties one staff card's view to its model. Its services arrive in a
 * struct that it inherits privately, so its methods use them like members of their own. View and
 * model are held by reference and must live as long as the subscriptions.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IFacilityStaffCardModel;
class IGameConfirmationService;
class ITextBannerService;
class StaffJanitorCardView;
struct StaffConfig;

struct StaffJanitorCardControllerDeps {
    const StaffConfig& _staffConfig;
    IGameConfirmationService& _confirmationService;
    ITextBannerService& _textBannerService;
};

/// Offers the hire of one janitor or cook, then each further level.
class StaffJanitorCardController final : private StaffJanitorCardControllerDeps {
public:
    using Deps = StaffJanitorCardControllerDeps;
    StaffJanitorCardController(Deps deps, StaffJanitorCardView& view, IFacilityStaffCardModel& model,
                               IDisposer& disposer);

private:
    void Refresh();
    std::string ButtonText() const;
    void Act();
    void Refuse();

    StaffJanitorCardView& _view;
    IFacilityStaffCardModel& _model;
};

}  // namespace homeroom
