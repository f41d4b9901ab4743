/*
 * Declares the listener that turns confirmation requests into an open panel. Requests reach it
 * through a subscription made in Initialize, so one sent before that is not shown.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ConfirmationView;
class IConfirmationService;
struct ConfirmationDto;

struct ConfirmationControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<ConfirmationView>& _panel;
    IConfirmationService& _confirmationService;
};

class ConfirmationController final : public IInitializable, private ConfirmationControllerDeps {
public:
    using Deps = ConfirmationControllerDeps;
    explicit ConfirmationController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // The request is only borrowed for the call, so anything needed at tap time must be copied.
    void Ask(const ConfirmationDto& request);
};

}  // namespace homeroom
