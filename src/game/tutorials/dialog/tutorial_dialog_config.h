#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/tutorials/tutorial_type.h"
#include "platform/json/fields.h"

namespace homeroom {

struct TutorialDialogText {
    int TextId = 0;
    /// A term for each page.
    std::vector<std::string> Pages;
    JSON_FIELDS(TextId, Pages);
};

struct TutorialDialogByType {
    TutorialType Type = TutorialType::Introduction1Tutorial;
    std::vector<TutorialDialogText> Texts;
    JSON_FIELDS(Type, Texts);
};

struct TutorialDialogConfig {
    std::vector<TutorialDialogByType> TextsByType;
    JSON_FIELDS(TextsByType);

    /// An unknown dialog has no pages, and is noted in the information log.
    std::span<const std::string> GetTextPages(TutorialType tutorialType, int textId) const;
};

}  // namespace homeroom
