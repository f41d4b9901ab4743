/*
 * Turns a stat kind into what the interface shows: a translated label, an inline icon, or an icon
 * followed by hourly numbers.
 */
#include "game/characters/stats/student_stat_texts.h"

#include "core/formatting/number_formatter.h"
#include "extensions/string_extensions.h"
#include "ui/localization/localization_service.h"
#include "ui/style/colors.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

// Being inline, it lets code in homeroom call these functions unqualified, unlike those in
// StudentStatTexts.
inline namespace StudentStatKindExtensions {

std::string ToLabelLocaKey(StudentStatKind kind) {
    // These two keys differ from the enumerator names. Every other kind uses its name as the key,
    // so renaming an enumerator also changes which translation is looked up.
    if (kind == StudentStatKind::ComputerScience) return "Computer Science";
    if (kind == StudentStatKind::ArtsCrafting) return "Arts & Crafts";
    return std::string(ToString(kind));
}

std::string ToLabel(StudentStatKind kind, const ILocalizationService& localizationService) {
    return localizationService.GetTranslation(ToLabelLocaKey(kind));
}

const std::string& ToInlineSprite(StudentStatKind kind) {
    using enum StudentStatKind;
    // There is no default case, so a kind added to the enum without a line here ends in the
    // exception below.
    switch (kind) {
        case Happiness: return InLineSprite::Happiness;
        case Literature: return InLineSprite::KnowledgeLiterature;
        case Science: return InLineSprite::KnowledgeScience;
        case Art: return InLineSprite::KnowledgeArt;
        case History: return InLineSprite::KnowledgeHistory;
        case Math: return InLineSprite::KnowledgeMath;
        case Music: return InLineSprite::KnowledgeMusic;
        case ComputerScience: return InLineSprite::KnowledgeComputerScience;
        case Languages: return InLineSprite::KnowledgeLanguages;
        case Calculus: return InLineSprite::KnowledgeCalculus;
        case ArtsCrafting: return InLineSprite::KnowledgeArtsCrafting;
        case Biology: return InLineSprite::KnowledgeBiology;
        case Geography: return InLineSprite::KnowledgeGeography;
    }
    throw ArgumentOutOfRangeException("kind: no icon defined for this statKind");
}

}  // namespace StudentStatKindExtensions

namespace StudentStatTexts {

// The gain is shown beside the value and not added to it: 12 with a gain of 3 shows both numbers,
// not 15.
std::string StudentStatValue(StudentStatKind statKind, double value, double gain) {
    constexpr float IconGrowth = 5;
    std::string text =
        AddResizeWithOffset(ToInlineSprite(statKind), IconGrowth) + " " + NumberFormatter::MinifyFormat(value) + "/h";
    // A gain of exactly 0 drops the green suffix.
    if (gain != 0) text += Colorize(" +" + NumberFormatter::MinifyFormat(gain), LVTColors::DarkGreen);
    return text;
}

// Gives the icon alone, enlarged by 20 where the hourly text uses 5.
std::string BuildPanelStudentStat(StudentStatKind statKind) {
    constexpr float IconGrowth = 20;
    return AddResizeWithOffset(ToInlineSprite(statKind), IconGrowth);
}

}  // namespace StudentStatTexts

}  // namespace homeroom
