/*
 * Turns the mediator's selected status into a visible page with working buttons. Each new status
 * drops the previous page's bindings, fills the view, binds that page's buttons and opens the
 * panel if it is closed. Clicks are published as interactions and then go back to the mediator,
 * close the panel or open the store page, so the mediator decides which page comes next. Closing
 * the panel resets the status to None, which also removes the last bindings.
 */
#include "backend/cloud_save_ui/cloud_save_master_panel_controller.h"

#include "app/links/outward_links.h"
#include "backend/cloud_save/cloud_save_status_model.h"
#include "backend/cloud_save_ui/cloud_save_master_panel_view.h"
#include "backend/cloud_save_ui/cloud_save_panel_mediator_model.h"
#include "backend/cloud_save_ui/ui_interaction_event_bus.h"
#include "platform/device/device_info.h"
#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

void Fill(CloudSaveSavegameItemView& item, const SavegameMetaDataDto& metaData) {
    constexpr int MostUnits = 3;
    // A negative play time, such as -5 seconds, is shown as 0.
    const double seconds = std::max(0.0, metaData.PlayTimeSeconds());
    item.SetCreated(text::ToShortDateString(metaData.CreatedAt));
    item.SetLastModified(text::ToShortDateString(metaData.UpdatedAt));
    item.SetTotalPlayed(text::Trim(LocalizationKeys::DurationAdaptiveShort(seconds, MostUnits)));
}

}  // namespace

// These subscriptions live as long as _disposer, unlike the button bindings, which live only as
// long as a page.
void CloudSaveMasterPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](CloudSaveMasterPanelView& view) { BindTexts(view); }).AddTo(_disposer);
    _mediator.Selected().Subscribe([this](CloudSavePanelStatus status) { OnStatusChanged(status); }).AddTo(_disposer);
    // However it is closed: a status that stayed selected could not open it again.
    ForPanel<CloudSaveMasterPanelView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { _mediator.ResetStatus(); })
        .AddTo(_disposer);
}

void CloudSaveMasterPanelController::OnStatusChanged(CloudSavePanelStatus status) {
    // Must come first, since pages share buttons. Without it, going from Cancel to Upload would
    // leave ConfirmButton with both actions, closing and uploading, and an old delay timer could
    // enable a button too early.
    _page.Reset();
    // The last page stays in view while the panel shrinks away.
    if (status == CloudSavePanelStatus::None) return;

    CloudSaveMasterPanelView& view = _panel.View();
    view.SetStatus(ToString(status));
    if (status == CloudSavePanelStatus::Conflict) {
        // The one page that shows the savegames. A later check that leaves it in view does not change them, and so
        // the download must be the one that is shown here.
        _shownRemote = _statusProvider.RemoteMetaData();
        Fill(view.LocalItem, _statusProvider.LocalMetaData());
        Fill(view.RemoteItem, _shownRemote);
    }
    BindButtons(view, status);
    // Comes last because Open starts a check that may select another status. Had it run before
    // BindButtons, the old page's buttons could be bound on top of the new page's.
    if (!_panelManagementService.IsPanelOpened<CloudSaveMasterPanelView>()) Open();
}

void CloudSaveMasterPanelController::BindTexts(CloudSaveMasterPanelView& view) {
    view.SetSwitchText(LocalizationKeys::IfYouWishToSwitchTo(_device.Platform == device::RuntimePlatform::Android));
    // The texts follow the last error through their own subscription, so OnStatusChanged need not
    // set them when an error page is selected.
    _mediator.LastError()
        .Subscribe([&view](CloudSaveError error) {
            view.SetErrorCodeText(LocalizationKeys::ErrorCode(std::to_string(static_cast<int>(error))));
            // The exception is built only for its message and is not thrown.
            view.SetErrorMessageText(CloudSaveSyncException(error).Message());
        })
        .AddTo(_disposer);
}

// Binds just the buttons that the page uses. Buttons that commit to something wait for the delay,
// while most ways back work at once; on the Conflict and Update pages every button waits.
void CloudSaveMasterPanelController::BindButtons(CloudSaveMasterPanelView& view, CloudSavePanelStatus status) {
    using enum Ready;
    using Element = UiInteractionElementType;
    using GoBack = UiInteractionGoBackReason;
    using Confirm = UiInteractionConfirmReason;
    const auto close = [this] { _panel.Close(); };
    // Backing out of a confirmation runs a new check instead of selecting Conflict directly. If
    // the conflict still stands, its page is selected again and filled with the current metadata.
    const auto checkAgain = [this] { _mediator.StartCloudSaveProgress(); };

    switch (status) {
        case CloudSavePanelStatus::Cancel:
            Bind(view.BackButton, AtOnce, GoBack::CancelQuitCloudSave, checkAgain);
            return Bind(view.ConfirmButton, AfterDelay, Confirm::BackToSettings, close);
        case CloudSavePanelStatus::Conflict:
            Bind(view.UploadButton, AfterDelay, Element::TakeLocalButton, [this] { _mediator.TakeLocalSave(); });
            Bind(view.DownloadButton, AfterDelay, Element::TakeRemoteButton, [this] { _mediator.TakeCloudSave(); });
            return Bind(view.CancelButton, AfterDelay, Element::CancelButton, [this] { _mediator.CancelCloudSave(); });
        case CloudSavePanelStatus::Download:
            Bind(view.BackButton, AtOnce, GoBack::CancelDownloadSavegame, checkAgain);
            // _shownRemote is read at the click. Only the Conflict page sets it, so it is still
            // the savegame that the player saw before choosing the download.
            return Bind(view.ConfirmButton, AfterDelay, Confirm::DownloadSavegame,
                        [this] { _mediator.ConfirmCloudSave(_shownRemote); });
        case CloudSavePanelStatus::GameCenter:
            return Bind(view.BackButton, AtOnce, GoBack::NoGameCenterConnection, close);
        case CloudSavePanelStatus::GenericError: return Bind(view.ConfirmButton, AtOnce, Confirm::GenericError, close);
        case CloudSavePanelStatus::GooglePlay:
            Bind(view.BackButton, AtOnce, GoBack::NoGamePlatformConnection, close);
            return Bind(view.ConnectButton, AtOnce, Element::ConnectButton,
                        [this] { _mediator.ConnectDevicePlatform(); });
        case CloudSavePanelStatus::NoInternet:
            return Bind(view.BackButton, AtOnce, GoBack::NoInternetConnection, close);
        case CloudSavePanelStatus::Synchronized: return Bind(view.ConfirmButton, AtOnce, Element::AwesomeButton, close);
        case CloudSavePanelStatus::Update:
            Bind(view.BackButton, AfterDelay, GoBack::GameNeedsUpdate, close);
            return Bind(view.UpdateButton, AfterDelay, Element::UpdateButton, [this] { _links.OpenStorePage(); });
        case CloudSavePanelStatus::Upload:
            Bind(view.BackButton, AtOnce, GoBack::CancelUploadSavegame, checkAgain);
            return Bind(view.ConfirmButton, AfterDelay, Confirm::UploadSavegame,
                        [this] { _mediator.ConfirmLocalSave(); });
        // OnStatusChanged returns before it gets here with None; the case keeps the switch
        // complete.
        case CloudSavePanelStatus::None: return;
    }
}

// Both the timer and the click subscription belong to _page, so the next status change ends them
// together. The button is held by reference and must outlive the page's bindings.
void CloudSaveMasterPanelController::Bind(IButton& button, Ready ready, const UiInteraction& interaction,
                                          std::function<void()> action) {
    // Set for either value, because an earlier page may have left the same button enabled or
    // disabled.
    button.SetInteractable(ready == Ready::AtOnce);
    if (ready == Ready::AfterDelay) {
        rx::Timer(_config.ButtonDelay).Subscribe([&button] { button.SetInteractable(true); }).AddTo(_page);
    }
    // The interaction and the action are stored in the handler, as the caller's arguments are gone
    // by the time of a click.
    button.OnClickAsObservable()
        .Subscribe([this, interaction, action = std::move(action)] {
            _interactionBus.Publish(interaction);
            // Runs last: it may change the status or close the panel, and so reset _page, which
            // holds this very subscription.
            action();
        })
        .AddTo(_page);
}

// Reached only for a status that arrives while the panel is closed. That page shows first, until
// the check started here selects another one.
void CloudSaveMasterPanelController::Open() {
    _panel.Open();
    _interactionBus.Publish(UiInteraction::OpenCloudSave());
    _mediator.StartCloudSaveProgress();
}

}  // namespace homeroom
