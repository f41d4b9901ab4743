#pragma once

#include <memory>

#include "core/values/lazy.h"
#include "game/characters/bonus_tree/bonus_tree.h"
#include "platform/di/deps.h"

namespace homeroom {

enum class StatValueType { Default = 0, Velocity = 1, Duration = 2 };

inline namespace StatTypeExtensions {
StatValueType GetValueType(StatType stat);
}

/// A number derived from a level or from other such numbers. No feature of the game has one so far.
class IStatValue {
public:
    virtual ~IStatValue() = default;

    virtual rx::ReadOnlyProperty<double> CurrentValue() const = 0;
    virtual homeroom::StatType StatType() const = 0;
};

template <class... Inputs>
class IStatCalculator {
public:
    virtual ~IStatCalculator() = default;
    virtual double CalculateValue(Inputs... inputs) const = 0;
};

/// From a level.
using IStatCalculator0 = IStatCalculator<int>;
using IStatCalculator2 = IStatCalculator<double, double>;
using IStatCalculator3 = IStatCalculator<double, double, double>;

/// Starts to follow its inputs on the first read.
class AbstractStatValue : public IStatValue {
public:
    rx::ReadOnlyProperty<double> CurrentValue() const final { return _currentValue.Value(); }
    homeroom::StatType StatType() const final { return _statType; }

protected:
    AbstractStatValue(homeroom::StatType statType, rx::Observable<double> values, IDisposer& disposer);

private:
    homeroom::StatType _statType;
    Lazy<rx::ReadOnlyProperty<double>> _currentValue;
};

/// The value of a level, times the factor of the bonus node that is named after the stat.
class StatValueBasic final : public AbstractStatValue {
public:
    struct Deps {
        IDisposer& _disposer;
        IBonusTree& _bonusTree;
    };
    using Factory = di::Factory<StatValueBasic, homeroom::StatType, const IStatCalculator0&, rx::Observable<int>>;

    StatValueBasic(Deps deps, homeroom::StatType statType, const IStatCalculator0& calculator,
                   const rx::Observable<int>& level);
};

/// Combines two other values.
class StatValue2 final : public AbstractStatValue {
public:
    struct Deps {
        IDisposer& _disposer;
    };
    using Input = std::shared_ptr<IStatValue>;
    using Factory = di::Factory<StatValue2, homeroom::StatType, const IStatCalculator2&, Input, Input>;

    StatValue2(Deps deps, homeroom::StatType statType, const IStatCalculator2& calculator, Input stat1, Input stat2);
};

}  // namespace homeroom
