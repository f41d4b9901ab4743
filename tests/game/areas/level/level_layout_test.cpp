/*
 * Loads the level layouts and runs the rules for structure, reachability and models over them,
 * then breaks single rules on a copy to see that the error names the place. A separate estimate
 * makes sure that the litter regions have room for enough pieces. The last test builds one item by
 * hand and follows its look and its interaction points as it grows.
 */
#include "game/areas/level/level_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/areas/level/level_geometry.h"
#include "game/areas/level/level_rules.h"
#include "platform/base/errors.h"
#include "platform/scene/model.h"

namespace homeroom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

AreaLayout& Edit(LevelLayout& level, AreaId id) {
    // The id must be present, since the search result is used unchecked. The reference points into
    // the level and should not be kept across an assignment to it.
    return *std::ranges::find(level.Areas, id, &AreaLayout::Id);
}

/// How many pieces fit at the least: a point is taken only if it keeps twice the litter's spacing from all others, so
/// that no earlier piece, wherever it fell, can block two of them.
size_t GuaranteedLitterRoom(const LitterLayout& litter) {
    constexpr float Spacing = 2;
    constexpr float Step = 0.2F;
    // Shared by all regions, so points near a common border are not counted twice.
    std::vector<Vector3> taken;
    for (const GroundRect& region : litter.Regions) {
        for (float x = region.Min.x; x <= region.Max.x; x += Step) {
            for (float z = region.Min.z; z <= region.Max.z; z += Step) {
                // With a spacing of 2 the points lie at least 4 apart, so a piece can be closer
                // than 2 to just one of them.
                const auto isNear = [&](Vector3 other) { return glm::distance(other, {x, 0, z}) < 2 * Spacing; };
                if (std::ranges::none_of(taken, isNear)) taken.emplace_back(x, 0, z);
            }
        }
    }
    return taken.size();
}

TEST(LevelLayout, AllTenLevelsKeepTheRules) {
    for (const SchoolId school : SchoolGlossary::All) {
        for (int prestigeLevel = 1; prestigeLevel <= PrestigeLevelCount; ++prestigeLevel) {
            // Names the level in a failure message, because the checks inside the loop look the
            // same for each one.
            SCOPED_TRACE(testing::Message() << school.Value() << " at prestige " << prestigeLevel);
            const LevelLayout level = LoadLevelLayout(school, prestigeLevel);
            EXPECT_NO_THROW(level_rules::CheckReachability(level));
            EXPECT_NO_THROW(level_rules::CheckModels(level, scene::ModelLibrary::Shipped()));
            EXPECT_GE(GuaranteedLitterRoom(level.Litter), 12U);
        }
    }
}

TEST(LevelLayout, ABrokenRuleNamesThePlace) {
    const LevelLayout sound = LoadLevelLayout(SchoolGlossary::FirstSchool, 1);

    LevelLayout level = sound;
    // Takes one seat away, which leaves the nine that the message must mention.
    Edit(level, AreaGlossary::Classroom3).Items[0].At.pop_back();
    EXPECT_THAT([&] { level_rules::CheckStructure(level, SchoolGlossary::FirstSchool); },
                ThrowsMessage<Exception>(AllOf(HasSubstr("classroom-3"), HasSubstr("nine seats"))));

    // Starts again from the intact level, so the missing seat cannot cause the next error.
    level = sound;
    AreaLayout& wc = Edit(level, AreaGlossary::WC1);
    // Copies the position, which then serves as the centre of the obstacle: a block 2 wide and 0.2
    // deep that closes the doorway.
    const Vector3 door = wc.Doors.front().Position;
    wc.Obstacles.push_back({door - Vector3(1, 0, 0.1F), door + Vector3(1, 0, 0.1F)});
    EXPECT_THAT([&] { level_rules::CheckReachability(level); },
                ThrowsMessage<Exception>(AllOf(HasSubstr("wc-1"), HasSubstr("cannot be reached"))));

    // One prestige level past the last has no layout, and the error must name the content file.
    EXPECT_THAT([] { LoadLevelLayout(SchoolGlossary::SecondSchool, PrestigeLevelCount + 1); },
                ThrowsMessage<ContentException>(HasSubstr("levels/second-school.json")));
}

TEST(LevelLayout, AGrowingItemGainsPiecesAndThenStages) {
    const ItemLayout item{.Number = 1,
                          .Model = "locker",
                          .StageLevels = {1, 4, 9},
                          .At = {{{1, 0, 0}, 90}, {{2, 0, 0}, 90}},
                          .Grows = true,
                          .Points = {{{0, 0, 1}, 180}}};
    // Level 0 looks like level 1. Level 3 adds the second piece while the stage stays, levels 4
    // and 9 bring the next stages, and 99 stays at the last stage with the two pieces there is
    // room for.
    const std::tuple<int, std::string, size_t> cases[] = {{0, "locker stage=1", 1},
                                                          {1, "locker stage=1", 1},
                                                          {3, "locker stage=1", 2},
                                                          {4, "locker stage=2", 2},
                                                          {99, "locker stage=3", 2}};
    for (const auto& [level, model, pieces] : cases) {
        EXPECT_EQ(item.LookAt(level).Model, model) << level;
        EXPECT_EQ(item.LookAt(level).At.size(), pieces) << level;
    }
    // Points are given relative to a piece. The second piece stands at x 2 and is turned by 90
    // degrees, so the offset of 1 along z becomes 1 along x, giving x 3, and the yaw is 180 + 90.
    const Spot secondPoint = item.InteractionPoints().at(1);
    // The turn is computed in floating point, so the position is compared with a tolerance.
    EXPECT_LT(glm::distance(secondPoint.Position, {3, 0, 0}), 1e-5F);
    EXPECT_EQ(secondPoint.Yaw, 270);
}

}  // namespace
}  // namespace homeroom
