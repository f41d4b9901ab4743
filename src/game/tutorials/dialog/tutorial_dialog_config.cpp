/*
 * Looks up the pages of a tutorial's text by its type and then by id, and logs what it can't find.
 */
#include "game/tutorials/dialog/tutorial_dialog_config.h"

#include <algorithm>

#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom {

// The result is a view into this config, so it must not outlive the config.
std::span<const std::string> TutorialDialogConfig::GetTextPages(TutorialType tutorialType, int textId) const {
    const auto tutorial = std::ranges::find(TextsByType, tutorialType, &TutorialDialogByType::Type);
    if (tutorial == TextsByType.end()) {
        info_log::Write(text::Format("Couldn't find tutorial dialog for type{0}", tutorialType));
    } else if (const auto dialog = std::ranges::find(tutorial->Texts, textId, &TutorialDialogText::TextId);
               dialog != tutorial->Texts.end()) {
        return dialog->Pages;
    }
    // Reached for an unknown type too, which therefore logs both messages.
    info_log::Write(text::Format("Couldn't find tutorial dialog text with id {0}", textId));
    return {};
}

}  // namespace homeroom
