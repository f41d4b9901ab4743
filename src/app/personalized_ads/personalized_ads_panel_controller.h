/*
 * Declares the link between the model's signal and the panel. Construction only stores references;
 * nothing happens until `Initialize` subscribes.
 */
#pragma once

#include "platform/di/scope.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IPersonalizedAdsModel;
class PersonalizedAdsPanelView;

// The controller owns none of these, so each must outlive it.
struct PersonalizedAdsPanelControllerDeps {
    IPanelControllerService<PersonalizedAdsPanelView>& _panel;
    IPersonalizedAdsModel& _model;
    IDisposer& _disposer;
};

class PersonalizedAdsPanelController final : public IInitializable, private PersonalizedAdsPanelControllerDeps {
public:
    using Deps = PersonalizedAdsPanelControllerDeps;
    explicit PersonalizedAdsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Open();
};

}  // namespace homeroom
