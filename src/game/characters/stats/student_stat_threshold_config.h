#pragma once

#include <optional>
#include <vector>

#include "game/characters/stats/student_stat_kind.h"
#include "platform/json/fields.h"
#include "platform/math/color.h"

namespace homeroom {

/// How well a student learns in the present mood.
enum class StudyBonus { BigPenalty = 0, LowPenalty = 1, Neutral = 2, LowBonus = 3, BigBonus = 4 };
ENUM_NAMES(StudyBonus, BigPenalty, LowPenalty, Neutral, LowBonus, BigBonus);

struct StudentStatNeedThresholdEntry {
    StudentStatKind Kind = StudentStatKind::Happiness;
    float LowerThreshold = 0;
    float FulfillmentThreshold = 0;
    JSON_FIELDS(Kind, LowerThreshold, FulfillmentThreshold);
};

/// What holds from a value of a stat upwards.
struct StudentStatKnowledgeBonusThresholdPair {
    float Threshold = 0;
    /// A fraction: 0.1 is ten per cent.
    float BonusInPercent = 0;
    homeroom::Color Color;
    homeroom::StudyBonus StudyBonus = homeroom::StudyBonus::Neutral;
    /// In seconds.
    float CharacterIndicatorShowDuration = 0;
    JSON_FIELDS(Threshold, BonusInPercent, Color, StudyBonus, CharacterIndicatorShowDuration);
};

struct StudentStatKnowledgeBonusesEntry {
    StudentStatKind Kind = StudentStatKind::Happiness;
    /// In any order.
    std::vector<StudentStatKnowledgeBonusThresholdPair> KnowledgeBonusThresholdPairs;
    JSON_FIELDS(Kind, KnowledgeBonusThresholdPairs);
};

/// When a student is in need, and what the stats do to learning. A lookup without an answer gives an empty optional
/// or throws `ArgumentOutOfRangeException`.
struct StudentStatThresholdConfig {
    /// Every stat runs from 0 to this.
    static constexpr float StatLimit = 100;

    std::vector<StudentStatNeedThresholdEntry> StatThresholds;
    std::vector<StudentStatKnowledgeBonusesEntry> KnowledgeBonusStatThresholds;
    JSON_FIELDS(StatThresholds, KnowledgeBonusStatThresholds);

    static std::optional<float> GetStatLimit(StudentStatKind kind);
    static float GetInitial(StudentStatKind statKind);

    std::optional<float> GetLowerThresholdForStatKind(StudentStatKind kind) const;
    std::optional<float> GetFulfillmentThresholdForStatKind(StudentStatKind kind) const;
    std::vector<StudentStatKind> GetStatKindsThatInfluenceKnowledgeBonus() const;
    float GetKnowledgeBonusForStatAtValue(StudentStatKind kind, float value) const;
    Color GetKnowledgeBonusColorForStatAtValue(StudentStatKind kind, float value) const;
    StudyBonus StudyBonusByHappinessValue(float value) const;
    Color ColorForBonus(StudyBonus bonus) const;
    float CharacterIndicatorShowDurationByStudyBonus(StudyBonus bonus) const;

    void Validate() const;
};

}  // namespace homeroom
