/*
 * Tells the player why a savegame failed to load and offers to write to support. The reason
 * selects the explanation, while the error's own text goes only into the message. The view is
 * opened directly, so the panel stack does not count it among the open panels.
 */
#include "ui/savegame_error/savegame_loading_error_panel_controller.h"

#include "app/links/outward_links.h"
#include "app/savegame/load_error.h"
#include "extensions/string_extensions.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"
#include "ui/savegame_error/savegame_loading_error_panel_view.h"

namespace homeroom {
namespace {

constexpr auto Gap = "<br><br>";
constexpr auto Signature = "Brenlox Games";

std::string Explanation(LoadErrorReason reason) {
    const auto attention = AddResize(Colorize(ScriptLocalization::Attention(), Color::FromRgb(0xFF0000)), 10) + Gap;
    switch (reason) {
        case LoadErrorReason::SavegameVersionTooHigh: return attention + ScriptLocalization::Please_update_the_game();
        // Leaves out the red heading and passes the gap as an argument for the text to place.
        case LoadErrorReason::MigrationError: return text::Format(ScriptLocalization::SetupMigrationError(), Gap);
        // Also covers reasons added later, which get the general message.
        default: return attention + ScriptLocalization::Default_error_msg();
    }
}

}  // namespace

void SavegameLoadingErrorPanelController::Initialize() {
    _trigger.OnError().Subscribe([this](const SavegameLoadingErrorDto& error) { Open(error); }).AddTo(_disposer);
}

void SavegameLoadingErrorPanelController::Open(const SavegameLoadingErrorDto& error) {
    // Copies the error, as the click comes long after the handler's reference has ended.
    const auto sendMail = [this, error] {
        _links.WriteToSupport(text::Format("Fatal Error in: {0}", error.ErrorReason),
                              "error content:\r\n\r\n" + error.Text);
    };
    _view->SetErrorText(Explanation(error.ErrorReason) + Gap + Signature);
    _view->WriteButton.OnClickAsObservable().Subscribe(sendMail).AddTo(_disposer);
    _view->Open();
}

}  // namespace homeroom
