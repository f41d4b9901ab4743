/*
 * Answers lookups in the staff tables and checks those tables for consistency. The lookups share
 * one linear search that throws when no row fits. Validate() establishes what other code builds
 * on: variants and levels equal their row's index, and each level named elsewhere exists in
 * StaffStats. A teacher's settings go through one common check, whether they are the tutorial's or
 * a custom teacher's.
 */
#include "game/characters/staff/staff_config.h"

#include "platform/text/format.h"

namespace homeroom {
namespace {

/// Five cooks and three janitors.
constexpr int FacilityStaffTypes = 8;

/// The first row whose field has the value.
template <class Row, class Field, class Owner>
const Row& RowWith(const std::vector<Row>& rows, Field Owner::* field, Field value, std::string_view errorFormat) {
    // The search compares one field and stops at the first match, so a duplicate further down
    // would never be returned.
    const auto found = std::ranges::find(rows, value, field);
    if (found == rows.end()) throw ArgumentOutOfRangeException(text::Format(errorFormat, value));
    return *found;
}

const StaffStatMapping& LevelRow(const StaffConfig& config, int level) {
    return RowWith(config.StaffStats, &StaffStatMapping::Level, level, "Level {0} not defined for Staff Bonus.");
}

bool IsLevel(const StaffConfig& config, int level) {
    // A range check is enough because Validate() makes the levels run from 0 without gaps.
    return level >= 0 && level < config.TotalLevels();
}

void ValidateTeacher(const StaffConfig& config, const TeacherSettingsWithoutId& teacher) {
    // The limit leaves out the variants of cooks and janitors, which come after the teachers'.
    json::Require(teacher.VisualVariance >= 0 && teacher.VisualVariance < config.TotalVisualVariants(),
                  teacher.Name + " needs a teacher's VisualVariance");
    json::Require(teacher.Stats.contains(StudentStatKind::Happiness), teacher.Name + " needs a Happiness level");
    for (const auto& [kind, level] : teacher.Stats) {
        json::Require(IsLevel(config, level), teacher.Name + " has a level that StaffStats lacks");
    }
}

}  // namespace

Guid TeacherSettings::Id() const {
    // The number is padded with zeros to 32 digits: 42 becomes thirty zeros and then 42. The same
    // SubTypeId therefore gives the same Guid each time, which lets a stored teacher be matched to
    // their settings.
    return Guid::Parse(text::Format("{0:D32}", SubTypeId));
}

const StaffTypeDto& StaffConfig::TypeDtoByType(StaffType type) const {
    return RowWith(TypeDtos, &StaffTypeDto::Type, type, "{0} not in StaffConfig");
}

const StaffTypeDto& StaffConfig::ByVisualVariant(int visualVariant) const {
    return RowWith(TypeDtos, &StaffTypeDto::VisualVariant, visualVariant, "Visual Variant {0} not in StaffConfig");
}

int StaffConfig::TotalVisualVariants() const {
    // One row for each of the 31 types leaves 31 - 8 = 23 teachers' variants, numbered 0 to 22. A
    // new cook or janitor type must raise FacilityStaffTypes too.
    return static_cast<int>(TypeDtos.size()) - FacilityStaffTypes;
}

float StaffConfig::StatBonusPercentageForLevel(int level) const {
    // The table holds per cent, so 20 becomes 0.2.
    return LevelRow(*this, level).BonusPercentage / 100;
}

int StaffConfig::StatProbabilityWeightForLevel(int level) const {
    return LevelRow(*this, level).ProbabilityWeight;
}

const TeacherSettings& StaffConfig::CustomTeacherForSubTypeId(int subtypeId) const {
    return RowWith(CustomTeachers, &TeacherSettings::SubTypeId, subtypeId, "No combo offer teacher for subtypeId: {0}");
}

void StaffConfig::Validate() const {
    for (const StaffType type : enums::Values<StaffType>()) {
        json::Require(std::ranges::count(TypeDtos, type, &StaffTypeDto::Type) == 1, "every Type needs exactly one row");
    }
    for (int variant = 0; variant < std::ssize(TypeDtos); ++variant) {
        // This also rules out two rows with the same variant.
        json::Require(TypeDtos[variant].VisualVariant == variant, "VisualVariant must count up from 0");
    }
    for (int level = 0; level < TotalLevels(); ++level) {
        json::Require(StaffStats[level].Level == level, "the levels of StaffStats must count up from 0");
        // The bonus for happiness is taken off its decay.
        json::Require(StaffStats[level].BonusPercentage <= 100, "BonusPercentage must not exceed 100");
    }
    // The lowest premium level is taken as a minimum over these rows, which an empty list does not
    // have.
    json::Require(!StatPremiumLevels.empty(), "StatPremiumLevels must not be empty");
    for (const StaffPremiumStatLevel& premium : StatPremiumLevels) {
        json::Require(IsLevel(*this, premium.Level), "StatPremiumLevels has a level that StaffStats lacks");
    }
    ValidateTeacher(*this, TutorialTeacherDto);
    for (const TeacherSettings& teacher : CustomTeachers) {
        ValidateTeacher(*this, teacher);
    }
}

}  // namespace homeroom
