/*
 * Checks the mission tables that are loaded as content: how their rows are joined, which rules
 * they must satisfy, and what texts they lead to. Join() runs the rules against the game items,
 * schools and area items of the fixture and returns the joined data. Tests that need other rows
 * start from empty tables or from a copy of the loaded ones.
 */
#include "game/missions/data/mission_tables.h"

#include <gmock/gmock.h>

#include "game/economy/game_items/game_item_data.h"
#include "game/missions/data/mission_rules.h"
#include "game/missions/texts/missions_description_service.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/tables/area_data_importer.h"
#include "game/school_day/tables/import_entity_provider.h"
#include "platform/widgets/rich_text.h"
#include "ui/localization/translations.h"

namespace homeroom {
namespace {

using enum MissionRequirementType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MissionContent : public testing::Test {
protected:
    // The language is global state. A test that switches it would otherwise leave its last
    // language to the tests after it.
    void TearDown() override { Translations::SetCurrentLanguageCode("en"); }

    MissionsData Join(const MissionTables& tables) {
        return mission_rules::JoinAndCheck(tables, _gameItems, _schools, _items);
    }

    // Declaration order matters below: the area items are imported from _schools, and the texts
    // refer to both. The tables are const, so a test that alters them has to take a copy.
    const MissionTables _tables = MissionTables::Load();
    const GameItemData _gameItems{ImportEntityProvider::GetEntity<GameItemsEntity>()};
    const SchoolCollectionConfig _schools = SchoolCollectionConfig::Load();
    UpgradeableAreaItemData _items = AreaDataImporter::ImportAll(_schools);
    const MissionsDescriptionService _texts{{_schools, _items}};
};

// Returns the row itself, so that a case can edit it in place. A row of this type must exist, as
// the result of the search is dereferenced directly.
MissionRequirementsEntity& FirstOf(MissionTables& tables, MissionRequirementType type) {
    return *std::ranges::find(tables.Requirements, type, &MissionRequirementsEntity::RequirementType);
}

TEST_F(MissionContent, JoinsRowsInTheirOrder) {
    MissionTables tables;
    tables.Bundles = {{2000, 7}, {1000, 5}, {2000, 6}};
    // Assigned before MissionAdder is used, because a later assignment would replace any rows it
    // adds. This row supplies the unlock requirement of mission 5; its empty last column becomes
    // an absent AreaId.
    tables.Requirements = {{1, AutoUnlock, "first-school", ""}};
    MissionAdder(tables).AddDailyMission(5, UseAdBoost, 0, 2, 8, 7, 10);
    const MissionsData data(tables, _gameItems);

    // Bundles keep the order of their first appearance, 2000 before 1000, and missions the order
    // of their rows, 7 before 6. Nothing is sorted by id.
    EXPECT_THAT(data.GetMissionBundleIds(), ElementsAre(2000, 1000));
    EXPECT_THAT(data.GetMissionsForBundle(2000), ElementsAre(7, 6));
    EXPECT_EQ(data.GetMissionUnlockRequirements(5).at(0).SchoolId, SchoolGlossary::FirstSchool);
    EXPECT_EQ(data.GetMissionUnlockRequirements(5).at(0).AreaId, std::nullopt);
    EXPECT_THAT(data.GetRewardForMission(5), ElementsAre(RewardItem{8, 10, GameItemType::Gems, 0}));
    EXPECT_THAT(data.GetDailyMissionRequirementTypePairs(), ElementsAre(DailyMissionCandidate{5, UseAdBoost}));
}

TEST_F(MissionContent, ABrokenRuleIsNamed) {
    // Each case pairs a fragment of the expected message with an edit that breaks the rule. Where
    // a fragment starts with a number, it is the id that the message must name. The first broken
    // rule ends the check with an exception, so an edit must not trip an earlier one; two cases
    // change a second table along with the first. Requirement 1 is the AutoUnlock row, which may
    // unlock a mission but not complete it.
    const std::pair<const char*, void (*)(MissionTables&)> cases[] = {
        {"the bundles must be", [](MissionTables& t) { t.Bundles.front().BundleId = 1500; }},
        {"9000: no unlock requirements for bundle", [](MissionTables& t) { t.BundleUnlockRequirements.pop_back(); }},
        {"1001: no unlock requirements", [](MissionTables& t) { t.UnlockRequirements.front().MissionId = 0; }},
        {"1001: no completion", [](MissionTables& t) { t.CompletionRequirements.front().MissionId = 0; }},
        {"1001: no rewards", [](MissionTables& t) { t.Rewards.front().MissionId = 0; }},
        {"7: no requirement", [](MissionTables& t) { t.CompletionRequirements.front().RequirementId = 7; }},
        {"1: more than one", [](MissionTables& t) { t.Requirements.back().RequirementId = 1; }},
        {"one completion",
         [](MissionTables& t) { t.CompletionRequirements.back().MissionId = 1001, t.DailyMissions = {}; }},
        {"more rewards than",
         [](MissionTables& t) { t.Rewards.front().MissionId = 3001, t.Bundles.front().MissionId = 3001; }},
        {"AutoUnlock cannot", [](MissionTables& t) { t.CompletionRequirements.front().RequirementId = 1; }},
        {"only AutoUnlock", [](MissionTables& t) { t.UnlockRequirements.front().RequirementId = 1002; }},
        {"requires an SchoolId", [](MissionTables& t) { FirstOf(t, HaveCash).SchoolId = ""; }},
        {"requires an AreaId", [](MissionTables& t) { FirstOf(t, BuildRoom).AreaId = ""; }},
        {"no such school", [](MissionTables& t) { FirstOf(t, PrestigeReached).SchoolId = "third-school"; }},
        {"no such area", [](MissionTables& t) { FirstOf(t, BuyItemInClass).SchoolId = "second-school"; }},
        {"cannot be built", [](MissionTables& t) { FirstOf(t, BuildRoom).AreaId = "classroom-1"; }},
        {"cannot be built", [](MissionTables& t) { FirstOf(t, BuildRoom).AreaId = "teacher-room"; }},
        {"lacks items", [](MissionTables& t) { FirstOf(t, BuyItemInClass).SubType = int(AreaItemVisualType::Bus); }},
        {"lacks items", [](MissionTables& t) { FirstOf(t, UpgradeItemInClass).RequiredValue = 99; }},
        {"enough types", [](MissionTables& t) { t.DailyMissions.resize(4); }},
    };
    for (const auto& [rule, breakIt] : cases) {
        // A fresh copy for each case keeps the edits from adding up.
        MissionTables tables = _tables;
        breakIt(tables);
        EXPECT_THAT([&] { Join(tables); }, ThrowsMessage<ContentException>(HasSubstr(rule)));
    }
}

TEST_F(MissionContent, EveryMissionHasItsWordsInEveryLanguage) {
    const MissionsData data = Join(_tables);
    for (const auto& language : Translations::Languages()) {
        Translations::SetCurrentLanguageCode(language.Code);
        for (const auto& [bundleId, missionId] : _tables.Bundles) {
            // Join() has already refused missions without a completion requirement, so there is a
            // first one to take.
            const auto& goal = data.GetMissionCompletionRequirements(missionId).front();
            EXPECT_NE(_texts.GetMissionBundleName(bundleId), "");
            // The whole text has to match: a capital from A to Z, then at least one more character
            // and no braces, since a brace left over would mean a placeholder that was not filled
            // in.
            EXPECT_THAT(widgets::StripTags(_texts.GetMissionDescription(goal, goal.RequiredValue)),
                        testing::MatchesRegex("[A-Z][^{}]+"))
                << missionId;
        }
    }
}

TEST_F(MissionContent, TextsCountItemsAndCapOnlyAmounts) {
    const MissionsData data = Join(_tables);
    // The amount is fixed at 1, which shows in "Hire 1 teacher" and its singular. The upgrade
    // texts do not take their level from it, and the 4 tables are counted from the area items.
    const auto describe = [&](int id) {
        return widgets::StripTags(_texts.GetMissionDescription(data.GetRequirementById(id), 1));
    };
    EXPECT_EQ(describe(9001), "Upgrade Reading Desks in the Literature Classroom to level 3");
    EXPECT_EQ(describe(9011), "Upgrade 4 × Lunch Table in the Cafeteria Area to level 10");
    EXPECT_EQ(describe(4001), "Hire 1 teacher");
    // A count may exceed its goal, 7 of 5, but gold is held at the goal and shortened, so 7000 of
    // 5000 reads 5K/5K. Requirement 1, an AutoUnlock, has no description and throws.
    EXPECT_EQ(_texts.GetMissionProgressText(HireAmountOfAnyTeacher, 7, 5), "7/5");
    EXPECT_EQ(_texts.GetMissionProgressText(EarnGold, 7000, 5000), "5K/5K");
    EXPECT_THROW(describe(1), InvalidOperationException);
}

}  // namespace
}  // namespace homeroom
