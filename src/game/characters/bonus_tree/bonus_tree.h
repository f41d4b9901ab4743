#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"
#include "platform/rx/property.h"

namespace homeroom {

enum class StatType { TotalCashPerSec = 0 };
ENUM_NAMES(StatType, TotalCashPerSec);

/// How a bonus combines with a node's factor.
class IBonusAddingStrategy {
public:
    virtual ~IBonusAddingStrategy() = default;

    virtual double DefaultValue() const = 0;
    /// Disposing the result takes the bonus back.
    [[nodiscard]] virtual rx::Disposable AddBonus(const rx::Property<double>& ownBonus, double boostValue) const = 0;
};

class MultiplicativeBonusAddingStrategy final : public IBonusAddingStrategy {
public:
    double DefaultValue() const override { return 1; }
    /// Throws `ArgumentOutOfRangeException` for 0, which could never be taken back.
    rx::Disposable AddBonus(const rx::Property<double>& ownBonus, double boostValue) const override;
};

/// A named factor.
class IBonusNode {
public:
    virtual ~IBonusNode() = default;

    virtual const std::string& Name() const = 0;
    virtual rx::ReadOnlyProperty<double> CompleteBonusFactor() const = 0;
    /// Disposing the result takes the bonus back.
    [[nodiscard]] virtual rx::Disposable AddBonus(double bonus) = 0;
};

class BonusNode final : public IBonusNode {
public:
    explicit BonusNode(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    rx::ReadOnlyProperty<double> CompleteBonusFactor() const override { return _ownBonusFactor; }
    rx::Disposable AddBonus(double bonus) override { return _bonusAddingStrategy.AddBonus(_ownBonusFactor, bonus); }

private:
    std::string _name;
    MultiplicativeBonusAddingStrategy _bonusAddingStrategy;
    rx::Property<double> _ownBonusFactor{_bonusAddingStrategy.DefaultValue()};
};

class IBonusTree {
public:
    using Nodes = OrderedMap<std::string, std::shared_ptr<IBonusNode>>;

    virtual ~IBonusTree() = default;

    /// Null if there is none of that name.
    virtual IBonusNode* GetNode(const std::string& type) const = 0;
    /// Throws `ArgumentException` if the name is taken.
    virtual IBonusNode& AddNode(const std::string& type) = 0;
    virtual const Nodes& GetAllNodes() const = 0;
};

class BonusTree final : public IBonusTree {
public:
    IBonusNode* GetNode(const std::string& type) const override;
    IBonusNode& AddNode(const std::string& type) override;
    const Nodes& GetAllNodes() const override { return _nodes; }

private:
    Nodes _nodes;
};

/// Gives every `StatType` its node.
class BonusTreeInitializer {
public:
    struct Deps {
        IBonusTree& _bonusTree;
    };
    explicit BonusTreeInitializer(Deps deps);
};

}  // namespace homeroom
