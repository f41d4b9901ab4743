/*
 * Shows the unseen updates in a panel when the controller is initialized. The repository supplies
 * the updates, each gets a message from the pool, and the closing of the panel writes them back as
 * seen.
 */
#include "game/shop/whats_new/whats_new_controller.h"

#include "core/views/view_pool.h"
#include "game/shop/whats_new/whats_new_panel_view.h"
#include "game/shop/whats_new/whats_new_repository.h"
#include "platform/text/format.h"
#include "ui/localization/localization_service.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {
namespace {

WhatsNewUpdateVTO Translate(const WhatsNewUpdateEntity& update, const ILocalizationService& localization) {
    // The translation of "Version" is a pattern that takes the number. With the Id "7", the other
    // two terms are "WhatsNewHeader7" and "WhatsNewLines7".
    return {.Version = text::Format(localization.GetTranslation("Version"), update.Version),
            .Header = localization.GetTranslation("WhatsNewHeader" + update.Id),
            .Lines = localization.GetTranslation("WhatsNewLines" + update.Id)};
}

}  // namespace

void WhatsNewController::Initialize() {
    // Without news the panel is neither filled nor opened, and nothing is subscribed.
    if (_repository.NewUpdates().empty()) return;

    AddMessages(_panel.View());
    // However it leaves the stack, even when another panel takes its place, the news has been shown once.
    ForPanel<WhatsNewPanelView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { _repository.MarkAllUpdatesAsSeen(); })
        .AddTo(_disposer);
    // Comes last, so that the messages are in place and the closing is already being listened for.
    _panel.Open();
}

void WhatsNewController::AddMessages(WhatsNewPanelView& view) {
    for (const auto& update : _repository.NewUpdates()) {
        auto& message = _messagePool.Spawn(_disposer, view.Messages);
        // A change of language while the panel is open translates the message again.
        _localizationService.CurrentLanguageCode()
            .Subscribe(
                [this, &message, update] { message.DisplayUpdateMessage(Translate(update, _localizationService)); })
            .AddTo(_disposer);
    }
    view.SetScrollButtonsActive(_repository.NewUpdates().size() > 1);
}

}  // namespace homeroom
