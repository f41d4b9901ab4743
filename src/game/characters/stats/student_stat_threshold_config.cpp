/*
 * Turns the values of a student's stats into their effects: the thresholds of a need, and what a
 * stat adds to or takes from learning. The bonus lookups all go through HighestPair, either by the
 * stat's value (PairAtValue) or by StudyBonus (PairOfBonus), and then read one field of the pair
 * they get. The need thresholds go through ThresholdOf, which answers with an empty optional where
 * the bonus lookups throw. Validate checks the rules that the lookups by value rely on.
 */
#include "game/characters/stats/student_stat_threshold_config.h"

#include "platform/text/format.h"

namespace homeroom {
namespace {

using Pair = StudentStatKnowledgeBonusThresholdPair;

constexpr float InitialHappiness = 50;

/// Of the stat's pairs that match, the one with the highest threshold; null if none does.
const Pair* HighestPair(const StudentStatThresholdConfig& config, StudentStatKind kind, const auto& matches) {
    const auto& entries = config.KnowledgeBonusStatThresholds;
    // Only the first entry of a kind is read. A kind without an entry throws, while an entry
    // without a matching pair gives null.
    const auto entry = std::ranges::find(entries, kind, &StudentStatKnowledgeBonusesEntry::Kind);
    if (entry == entries.end()) {
        throw ArgumentOutOfRangeException(text::Format("kind: No entry found for StatKind {0}", kind));
    }
    const Pair* highest = nullptr;
    for (const Pair& pair : entry->KnowledgeBonusThresholdPairs) {
        // The pairs may come in any order, so all of them are scanned. The strict comparison keeps
        // the first of two pairs with equal thresholds.
        if (matches(pair) && (!highest || pair.Threshold > highest->Threshold)) highest = &pair;
    }
    return highest;
}

// A pair holds from its own threshold, inclusive, up to the next higher one. With thresholds 0, 40
// and 70, the value 55 matches 0 and 40 and gets the pair at 40, while exactly 70 gets the pair at
// 70. A value below every threshold throws; `wanted` tells in the message what was looked up.
const Pair& PairAtValue(const StudentStatThresholdConfig& config, StudentStatKind kind, float value,
                        std::string_view wanted) {
    if (const Pair* pair = HighestPair(config, kind, [value](const Pair& p) { return p.Threshold <= value; })) {
        return *pair;
    }
    throw ArgumentOutOfRangeException(text::Format("value: {0} for given value '{1}' not defined", wanted, value));
}

// Goes from a bonus back to its pair and searches the pairs of Happiness only. If several of them
// carry the bonus, the one with the highest threshold answers.
const Pair& PairOfBonus(const StudentStatThresholdConfig& config, StudyBonus bonus, std::string_view errorFormat) {
    const auto matches = [bonus](const Pair& pair) { return pair.StudyBonus == bonus; };
    if (const Pair* pair = HighestPair(config, StudentStatKind::Happiness, matches)) return *pair;
    throw ArgumentOutOfRangeException(text::Format(errorFormat, bonus));
}

// The member pointer selects the field to read, so both threshold getters share one search.
std::optional<float> ThresholdOf(const StudentStatThresholdConfig& config, StudentStatKind kind,
                                 float StudentStatNeedThresholdEntry::* threshold) {
    const auto entry = std::ranges::find(config.StatThresholds, kind, &StudentStatNeedThresholdEntry::Kind);
    if (entry == config.StatThresholds.end()) return std::nullopt;
    return *entry.*threshold;
}

}  // namespace

// The limit is the same for each defined kind; an undefined enum value gets an empty optional.
std::optional<float> StudentStatThresholdConfig::GetStatLimit(StudentStatKind kind) {
    return enums::IsDefined(kind) ? std::optional(StatLimit) : std::nullopt;
}

// StudentStatsStore starts a stat with this value on first access: 50 for Happiness, 0 for the
// others.
float StudentStatThresholdConfig::GetInitial(StudentStatKind statKind) {
    if (!enums::IsDefined(statKind)) throw ArgumentOutOfRangeException("statKind");
    return statKind == StudentStatKind::Happiness ? InitialHappiness : 0;
}

std::optional<float> StudentStatThresholdConfig::GetLowerThresholdForStatKind(StudentStatKind kind) const {
    return ThresholdOf(*this, kind, &StudentStatNeedThresholdEntry::LowerThreshold);
}

std::optional<float> StudentStatThresholdConfig::GetFulfillmentThresholdForStatKind(StudentStatKind kind) const {
    return ThresholdOf(*this, kind, &StudentStatNeedThresholdEntry::FulfillmentThreshold);
}

std::vector<StudentStatKind> StudentStatThresholdConfig::GetStatKindsThatInfluenceKnowledgeBonus() const {
    std::vector<StudentStatKind> kinds;
    for (const auto& entry : KnowledgeBonusStatThresholds) {
        kinds.push_back(entry.Kind);
    }
    return kinds;
}

float StudentStatThresholdConfig::GetKnowledgeBonusForStatAtValue(StudentStatKind kind, float value) const {
    return PairAtValue(*this, kind, value, "Threshold Bonus").BonusInPercent;
}

Color StudentStatThresholdConfig::GetKnowledgeBonusColorForStatAtValue(StudentStatKind kind, float value) const {
    return PairAtValue(*this, kind, value, "Color").Color;
}

StudyBonus StudentStatThresholdConfig::StudyBonusByHappinessValue(float value) const {
    return PairAtValue(*this, StudentStatKind::Happiness, value, "StudyBonus").StudyBonus;
}

Color StudentStatThresholdConfig::ColorForBonus(StudyBonus bonus) const {
    return PairOfBonus(*this, bonus, "bonus: Color for given bonus '{0}' not defined").Color;
}

float StudentStatThresholdConfig::CharacterIndicatorShowDurationByStudyBonus(StudyBonus bonus) const {
    return PairOfBonus(*this, bonus, "ShowDuration for given value '{0}' not defined").CharacterIndicatorShowDuration;
}

void StudentStatThresholdConfig::Validate() const {
    // The lookups by happiness throw without this entry, and a second one would be ignored, since
    // HighestPair stops at the first.
    json::Require(std::ranges::count(GetStatKindsThatInfluenceKnowledgeBonus(), StudentStatKind::Happiness) == 1,
                  "Happiness needs one entry in KnowledgeBonusStatThresholds");
    for (const auto& entry : KnowledgeBonusStatThresholds) {
        const auto& pairs = entry.KnowledgeBonusThresholdPairs;
        // A pair at or below 0 matches every value from 0 up, so PairAtValue finds an answer for
        // each of them. An empty list of pairs fails here too.
        json::Require(std::ranges::any_of(pairs, [](const Pair& pair) { return pair.Threshold <= 0; }),
                      "the lowest Threshold of a stat must be 0");
        // -0.5 takes away half and passes; -1 would take away a full hundred per cent and is
        // refused.
        json::Require(std::ranges::all_of(pairs, [](const Pair& pair) { return pair.BonusInPercent > -1; }),
                      "BonusInPercent is a fraction above -1");
    }
}

}  // namespace homeroom
