/*
 * Declares the controller that ties the repository of updates to their panel. Everything it uses
 * arrives by reference in one struct, so those objects must outlive it.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ILocalizationService;
class IPanelManagementService;
template <class TView>
class IViewPool;
class WhatsNewPanelView;
class WhatsNewRepository;
class WhatsNewUpdateMessageView;

struct WhatsNewControllerDeps {
    // Ends the subscriptions and bounds the use of the pooled messages.
    IDisposer& _disposer;
    IPanelControllerService<WhatsNewPanelView>& _panel;
    IPanelManagementService& _panelManagementService;
    WhatsNewRepository& _repository;
    IViewPool<WhatsNewUpdateMessageView>& _messagePool;
    ILocalizationService& _localizationService;
};

/// Greets a returning player, once, with the updates that they have not seen.
class WhatsNewController final : public IInitializable, private WhatsNewControllerDeps {
public:
    using Deps = WhatsNewControllerDeps;
    explicit WhatsNewController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Expects at least one new update, which Initialize checks first, and is meant to run once,
    // since each call spawns further messages.
    void AddMessages(WhatsNewPanelView& view);
};

}  // namespace homeroom
