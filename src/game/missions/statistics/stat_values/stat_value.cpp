/*
 * Turns a level, or two other values, into an observable number that is calculated again when an
 * input changes. Each constructor only assembles the stream; the base class subscribes to it on
 * the first read and ties it to the disposer.
 */
#include "game/missions/statistics/stat_values/stat_value.h"

namespace homeroom {
namespace {

// The calculator is captured by reference and must outlive the stream. A calculated 20 with a
// factor of 1.5 gives 30.
rx::Observable<double> WithBonus(const IStatCalculator0& calculator, const rx::Observable<int>& level,
                                 const IBonusNode* bonus) {
    // Fails while the value is being constructed, not at the first read.
    if (!bonus) throw ArgumentException("The stat has no bonus node");
    return rx::CombineLatest(level, bonus->CompleteBonusFactor()).Select([&calculator](int current, double factor) {
        return calculator.CalculateValue(current) * factor;
    });
}

rx::Observable<double> Combined(const IStatCalculator2& calculator, StatValue2::Input stat1, StatValue2::Input stat2) {
    // Deferred, because asking an input for CurrentValue starts it. Building a StatValue2 thus
    // leaves its inputs idle until it is read itself.
    return rx::Defer([&calculator, stat1, stat2] {
        return rx::CombineLatest(stat1->CurrentValue(), stat2->CurrentValue())
            .Select([&calculator](double first, double second) { return calculator.CalculateValue(first, second); });
    });
}

}  // namespace

// Knows a single stat, and throws for each other one.
StatValueType StatTypeExtensions::GetValueType(StatType stat) {
    if (stat != StatType::TotalCashPerSec) throw ArgumentOutOfRangeException("stat");
    return StatValueType::Velocity;
}

// The lambda keeps a copy of the stream but only a reference to the disposer, which must still
// exist at the first read.
AbstractStatValue::AbstractStatValue(homeroom::StatType statType, rx::Observable<double> values, IDisposer& disposer)
    : _statType(statType), _currentValue([values, &disposer] { return values.ToReadOnlyProperty(disposer); }) {}

// The node is looked up by the stat's name, so renaming a stat also changes which node it finds.
StatValueBasic::StatValueBasic(Deps deps, homeroom::StatType statType, const IStatCalculator0& calculator,
                               const rx::Observable<int>& level)
    : AbstractStatValue(statType,
                        WithBonus(calculator, level, deps._bonusTree.GetNode(std::string(ToString(statType)))),
                        deps._disposer) {}

StatValue2::StatValue2(Deps deps, homeroom::StatType statType, const IStatCalculator2& calculator, Input stat1,
                       Input stat2)
    : AbstractStatValue(statType, Combined(calculator, std::move(stat1), std::move(stat2)), deps._disposer) {}

}  // namespace homeroom
