#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The headteacher and what she says. The whole screen is its continue button.
class TutorialDialogView final : public widgets::View {
public:
    static constexpr std::string_view File = "tutorials/TutorialDialog.qml";
    explicit TutorialDialogView(widgets::Instance instance);

    ReactiveButton ContinueButton{*this, "tutorialContinueButton"};

    /// Appears, or fades over from the page before.
    void ShowPage(std::string term);
    void Hide();
    /// Over a panel the headteacher stands inside her plate, so that she hides as little of it as she can.
    void SetOverPanel(bool overPanel) { Set("compact", overPanel); }

private:
    widgets::Text _dialogText{*this, "dialogText"};
    rx::SerialDisposable _fade;
};

}  // namespace homeroom
