#pragma once

#include <string>
#include <vector>

#include "game/characters/names/character_personality.h"
#include "game/characters/stats/student_stat_kind.h"
#include "game/school_day/ids/school_id.h"
#include "platform/base/ordered_map.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Picks a figure. What a teacher is good at never follows from it.
enum class StaffType {
    Cook1 = 1,
    LiteratureTeacher = 2,
    ScienceTeacher = 3,
    HistoryTeacher = 4,
    ArtTeacher = 5,
    MathTeacher = 6,
    MusicTeacher = 7,
    CalculusTeacher = 8,
    BiologyTeacher = 9,
    LanguageTeacher = 10,
    GeographyTeacher = 11,
    Staff1 = 12,
    Staff2 = 13,
    Staff3 = 14,
    Staff4 = 15,
    Staff5 = 16,
    Staff6 = 17,
    Staff7 = 18,
    Staff8 = 19,
    Staff9 = 20,
    Staff10 = 21,
    Staff11 = 22,
    Staff12 = 23,
    NamedTeacher = 24,
    Janitor1 = 25,
    Janitor2 = 26,
    Janitor3 = 27,
    Cook2 = 28,
    Cook3 = 29,
    Cook4 = 30,
    Cook5 = 31,
};
ENUM_NAMES(StaffType, Cook1, LiteratureTeacher, ScienceTeacher, HistoryTeacher, ArtTeacher, MathTeacher, MusicTeacher,
           CalculusTeacher, BiologyTeacher, LanguageTeacher, GeographyTeacher, Staff1, Staff2, Staff3, Staff4, Staff5,
           Staff6, Staff7, Staff8, Staff9, Staff10, Staff11, Staff12, NamedTeacher, Janitor1, Janitor2, Janitor3, Cook2,
           Cook3, Cook4, Cook5);

struct StaffTypeDto {
    StaffType Type = StaffType::Cook1;
    /// The figure's model.
    std::string View;
    /// The number by which savegames refer to this row.
    int VisualVariant = 0;
    CharacterGender Gender = CharacterGender::Male;
    JSON_FIELDS(Type, View, VisualVariant, Gender);

    /// The figure as a picture for a panel.
    std::string Preview() const { return "model:" + View; }
};

struct StaffStatMapping {
    int Level = 0;
    float BonusPercentage = 0;
    int ProbabilityWeight = 0;
    JSON_FIELDS(Level, BonusPercentage, ProbabilityWeight);
};

struct StaffPremiumStatLevel {
    int Level = 0;
    int ProbabilityWeight = 0;
    JSON_FIELDS(Level, ProbabilityWeight);
};

/// A teacher who is not drawn at random.
struct TeacherSettingsWithoutId {
    std::string Name;
    int VisualVariance = 0;
    bool IsPremium = false;
    /// The level of each bonus.
    OrderedMap<StudentStatKind, int> Stats;
    JSON_FIELDS(Name, VisualVariance, IsPremium, Stats);
};

/// A teacher who is given as a reward or sold in an offer.
struct TeacherSettings : TeacherSettingsWithoutId {
    int SubTypeId = 0;
    homeroom::SchoolId SchoolId;
    JSON_FIELDS(Name, VisualVariance, IsPremium, Stats, SubTypeId, SchoolId);

    Guid Id() const;
};

/// A lookup without an answer throws `ArgumentOutOfRangeException`.
struct StaffConfig {
    std::vector<StaffTypeDto> TypeDtos;
    std::vector<StaffStatMapping> StaffStats;
    /// What a premium hire may have in the knowledge of the day.
    std::vector<StaffPremiumStatLevel> StatPremiumLevels;
    /// In cash, before the prestige multiplier.
    double HiringPrice = 0;
    /// In gems.
    double PremiumHiringPrice = 0;
    int HiringLimitPerDay = 0;
    int MaxSlots = 0;
    /// Every standard hire until the staff tutorial is completed.
    TeacherSettingsWithoutId TutorialTeacherDto;
    std::vector<TeacherSettings> CustomTeachers;
    JSON_FIELDS(TypeDtos, StaffStats, StatPremiumLevels, HiringPrice, PremiumHiringPrice, HiringLimitPerDay, MaxSlots,
                TutorialTeacherDto, CustomTeachers);

    const StaffTypeDto& TypeDtoByType(StaffType type) const;
    const StaffTypeDto& ByVisualVariant(int visualVariant) const;
    /// The teachers' variants, counted from 0. Cooks and janitors follow them.
    int TotalVisualVariants() const;

    int TotalLevels() const { return static_cast<int>(StaffStats.size()); }
    /// A fraction: 0.2 is twenty per cent.
    float StatBonusPercentageForLevel(int level) const;
    int StatProbabilityWeightForLevel(int level) const;

    const TeacherSettings& CustomTeacherForSubTypeId(int subtypeId) const;

    void Validate() const;
};

}  // namespace homeroom
