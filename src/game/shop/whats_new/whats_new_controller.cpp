#include "game/shop/whats_new/whats_new_controller.h"

#include "core/views/view_pool.h"
#include "game/shop/whats_new/whats_new_panel_view.h"
#include "game/shop/whats_new/whats_new_repository.h"
#include "platform/text/format.h"
#include "ui/localization/localization_service.h"

namespace homeroom {
namespace {

/// Leaves room for a panel that follows the one that has just closed.
constexpr auto ReturnDelay = TimeSpan::FromSeconds(0.5);

WhatsNewUpdateVTO Translate(const WhatsNewUpdateEntity& update, const ILocalizationService& localization) {
    return {.Version = text::Format(localization.GetTranslation("Version"), update.Version),
            .Header = localization.GetTranslation("WhatsNewHeader" + update.Id),
            .Lines = localization.GetTranslation("WhatsNewLines" + update.Id)};
}

}  // namespace

void WhatsNewController::Initialize() {
    if (_repository.NewUpdates().empty()) return;

    AddMessages(_panel.View());
    _panel.View().OnCloseButton().Subscribe([this] { OnRead(); }).AddTo(_disposer);
    _panel.Open();

    // The offer of idle cash takes this panel's place before the loading screen has lifted.
    _panelManagementService.AnyPanelsOpen()
        .Throttle(ReturnDelay)
        .Where([](bool anyOpen) { return !anyOpen; })
        .Subscribe([this] { _panel.Open(); })
        .AddTo(_untilRead);
}

void WhatsNewController::AddMessages(WhatsNewPanelView& view) {
    for (const auto& update : _repository.NewUpdates()) {
        auto& message = _messagePool.Spawn(_disposer, view.Messages);
        _localizationService.CurrentLanguageCode()
            .Subscribe(
                [this, &message, update] { message.DisplayUpdateMessage(Translate(update, _localizationService)); })
            .AddTo(_disposer);
    }
    view.SetScrollButtonsActive(_repository.NewUpdates().size() > 1);
}

void WhatsNewController::OnRead() {
    _untilRead.Reset();
    _repository.MarkAllUpdatesAsSeen();
}

}  // namespace homeroom
