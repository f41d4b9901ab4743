/*
 * Adds one button that ends the introduction: it hides the dialog first and then skips every
 * introduction tutorial, so no list of them is needed here.
 */
#include "ui/debug/cheats/tutorial_cheats.h"

#include "game/tutorials/dialog/tutorial_dialog_controller.h"
#include "game/tutorials/introduction/introduction_tutorials.h"

namespace homeroom {

void TutorialCheatContainer::AddOptions(CheatOptions& options) {
    options.Category("Tutorial");
    options.Button("SkipIntroductionTutorial", [this] {
        _dialog.Hide();
        for (ICheatIntroductionTutorialModel* introduction : _introductions) {
            introduction->SkipTutorial();
        }
    });
}

}  // namespace homeroom
