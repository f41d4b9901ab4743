/*
 * Checks how statistics are rounded and turned into text, and how a computed value follows its
 * inputs. Two tiny calculators keep the arithmetic easy to trace, and the second value is built
 * from the first, so a change of level has to pass through both.
 */
#include "game/missions/statistics/cells/figures.h"

#include "game/missions/statistics/stat_values/stat_value.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using StatFigures = ScopeTest;

struct TwoPerLevel final : IStatCalculator0 {
    double CalculateValue(int level) const override { return 2.0 * level; }
};

struct Sum final : IStatCalculator2 {
    double CalculateValue(double first, double second) const override { return first + second; }
};

TEST_F(StatFigures, HalvesRoundToTheEvenDigit) {
    // Below 10 one decimal is kept, from 10 on none. 7.25, 10.5 and 11.5 are exact ties and go to
    // the even digit.
    for (const auto& [value, rounded] : {std::pair{7.25F, 7.2}, {9.96F, 10}, {10.5F, 10}, {11.5F, 12}, {57.6F, 58}}) {
        EXPECT_EQ(StatRounding(value), rounded) << value;
    }
    EXPECT_EQ(ProgressText(0.4567F), "45.67%");
    EXPECT_EQ(ProgressText(0.6F), "60%");
}

TEST_F(StatFigures, DerivedValuesFollowTheLevelAndTheBonus) {
    BonusTree tree;
    IBonusNode& node = tree.AddNode("TotalCashPerSec");
    const rx::Property<int> level{3};
    const TwoPerLevel twoPerLevel;
    const Sum sum;
    const auto basic = std::make_shared<StatValueBasic>(StatValueBasic::Deps{_disposer, tree},
                                                        StatType::TotalCashPerSec, twoPerLevel, level);
    const StatValue2 doubled({_disposer}, StatType::TotalCashPerSec, sum, basic, basic);

    node.AddBonus(1.5).Detach();
    // Level 3 gives 2 * 3 = 6, and the bonus of 1.5 makes it 9. After the change to level 4 it is
    // 8 * 1.5 = 12, so the sum is 24.
    EXPECT_EQ(basic->CurrentValue().Value(), 9);
    EXPECT_EQ(doubled.CurrentValue().Value(), 18);
    level.SetValue(4);
    EXPECT_EQ(doubled.CurrentValue().Value(), 24);
}

}  // namespace
}  // namespace homeroom
