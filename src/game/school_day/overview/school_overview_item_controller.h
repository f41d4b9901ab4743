/*
 * Declares the controller that joins one school's card view to that school's item model and
 * config. The services it shares with other parts arrive in a deps struct, which it inherits
 * privately so that its methods can use them as plain members. View, model, config and disposer
 * come separately, since they belong to this one card.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class IConfirmationService;
class IPrestigeModel;
class IProgressModel;
class IReputationModel;
class ISchoolOverviewItemModel;
class ISchoolPersistenceRepository;
class ITextBannerService;
class PrestigeConfirmationView;
class SchoolOverviewItemView;
struct SchoolConfig;
template <class TView>
class IViewFactory;

struct SchoolOverviewItemControllerDeps {
    IProgressModel& _progressModel;
    IPrestigeModel& _prestigeModel;
    IReputationModel& _reputationModel;
    ISchoolPersistenceRepository& _schools;
    ITextBannerService& _textBannerService;
    IConfirmationService& _confirmationService;
    IViewFactory<PrestigeConfirmationView>& _confirmationViewFactory;
};

/// One school's card, from which it is unlocked, visited or prestiged.
class SchoolOverviewItemController final : public ISetup, private SchoolOverviewItemControllerDeps {
public:
    using Deps = SchoolOverviewItemControllerDeps;
    // Only stores its arguments. Apart from the copied deps struct, whose own members are
    // references too, everything is held by reference and must outlive the controller.
    SchoolOverviewItemController(Deps deps, SchoolOverviewItemView& view, ISchoolOverviewItemModel& model,
                                 const SchoolConfig& config, IDisposer& disposer)
        : Deps(deps), _view(view), _model(model), _config(config), _disposer(disposer) {}

    void Setup() override;

private:
    bool IsBeingPlayed() const;
    void BindReputation();
    void BindGoButton();
    void ShowAccess(bool isUnlocked, bool canUnlock);
    void BindPrestigeButton();
    void OfferPrestige();

    SchoolOverviewItemView& _view;
    ISchoolOverviewItemModel& _model;
    const SchoolConfig& _config;
    IDisposer& _disposer;
    // Built from `_disposer`, so it has to stay declared after it: members are initialised in
    // declaration order.
    CustomLifecycle _offerLifecycle{_disposer};
};

}  // namespace homeroom
