#pragma once

#include <string>

#include "game/characters/stats/student_stat_kind.h"

namespace homeroom {

class ILocalizationService;

inline namespace StudentStatKindExtensions {

std::string ToLabelLocaKey(StudentStatKind kind);
std::string ToLabel(StudentStatKind kind, const ILocalizationService& localizationService);
/// The tag that puts the stat's icon into a text.
const std::string& ToInlineSprite(StudentStatKind kind);

}  // namespace StudentStatKindExtensions

namespace StudentStatTexts {

/// The icon and "12/h", then the gain in green unless it is 0.
std::string StudentStatValue(StudentStatKind statKind, double value, double gain = 0);
/// A large icon.
std::string BuildPanelStudentStat(StudentStatKind statKind);

}  // namespace StudentStatTexts

}  // namespace homeroom
