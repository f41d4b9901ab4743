/*
 * Fills the cheat menu with sign-in and cloud-save options. The text options read the
 * authentication state through callbacks, and the buttons act on the injected services. Sign-in
 * and account linking are asynchronous and go through Start, which holds their subscription.
 */
#include "ui/debug/cheats/cloud_save_cheats.h"

#include "app/savegame/savegame_scheduler.h"
#include "backend/cloud_save/cloud_save_status_model.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save_ui/cloud_save_panel_mediator_model.h"
#include "backend/identity/velomar_account_link_service.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "platform/text/format.h"

namespace homeroom {

void CloudSaveCheatContainer::AddOptions(CheatOptions& options) {
    AddSignIn(options);
    AddCloudSave(options);
}

void CloudSaveCheatContainer::AddSignIn(CheatOptions& options) {
    options.Category("Device Platform Authentication");
    options.Text("Status", [this] {
        return text::Format("{0} | ID: {1}", _auth.IsAuthenticated().Value() ? "Logged IN " : "Logged OUT",
                            _auth.AuthenticationId().Value());
    });
    options.Text("LegacyStatus",
                 [this] { return text::Format("Legacy: {0} | ID: {1}", _auth.HasLegacyMode(), _auth.LegacyAuthId()); });
    // The two login buttons differ only in this flag: true for the silent attempt, false for the
    // full one.
    options.Button("LoginSilent", [this] { Start(_auth.Authenticate(true)); });
    options.Button("LoginFull", [this] { Start(_auth.Authenticate(false)); });
    options.Button("Logout", [this] { _auth.Logout(); });
    options.Button("LinkWithVelomar", [this] { Start(_accountLinks.LinkAccounts()); });
}

void CloudSaveCheatContainer::AddCloudSave(CheatOptions& options) {
    options.Category("Cloud Save");
    // Choosing an error only stores it; the panel changes when the button below is pressed, which
    // passes on the value stored at that moment.
    options.Choice<CloudSaveError>(
        "Error", [this] { return _error; }, [this](CloudSaveError error) { _error = error; });
    options.Button("Open Error State", [this] { _mediator.ForceError(_error); });
    options.Button("Open Synced State", [this] {
        // The status is set before the panel is forced, so that it already matches when the
        // mediator acts. The conflict button keeps the same order.
        _status.SetStatusSynced();
        _mediator.ForceSynced();
    });
    options.Button("Open Conflict State", [this] {
        _status.SetStatusConflict();
        _mediator.ForceConflict();
    });
    options.Button("Log Versions", [] {});
    options.Button("Save Now", [this] { _scheduler.SaveAll(); });
    options.Button("Reset local CloudSave Version", [this] { _versionStorage.Reset(); });
}

// Logins and account linking share one subscription slot, so a new request drops the subscription
// to the one before, even if that was still running. Both handlers are empty, and a failure
// therefore ends here without reaching the cheat menu.
void CloudSaveCheatContainer::Start(const rx::Observable<>& request) {
    _request.Reset();
    // The status lines show the outcome.
    request.Subscribe([] {}, [](const Error&) {}).AddTo(_request);
}

}  // namespace homeroom
