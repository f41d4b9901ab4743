/*
 * Keeps named factors that bonuses multiply and later divide back out. The initializer adds one
 * node per `StatType`, so the text of a stat's name finds its node.
 */
#include "game/characters/bonus_tree/bonus_tree.h"

namespace homeroom {

rx::Disposable MultiplicativeBonusAddingStrategy::AddBonus(const rx::Property<double>& ownBonus,
                                                           double boostValue) const {
    if (boostValue == 0) throw ArgumentOutOfRangeException("boostValue");
    ownBonus.SetValue(ownBonus.Value() * boostValue);
    // Undoing divides the current value instead of restoring a saved one, so bonuses may go in any
    // order: 1 with 2 and 3 is 6, and taking back the 2 leaves 3.
    return rx::Disposable::Create([ownBonus, boostValue] { ownBonus.SetValue(ownBonus.Value() / boostValue); });
}

IBonusNode* BonusTree::GetNode(const std::string& type) const {
    const auto found = _nodes.find(type);
    return found == _nodes.end() ? nullptr : found->second.get();
}

IBonusNode& BonusTree::AddNode(const std::string& type) {
    if (GetNode(type)) throw ArgumentException("The bonus tree already has the node " + type);
    return *(_nodes[type] = std::make_shared<BonusNode>(type));
}

BonusTreeInitializer::BonusTreeInitializer(Deps deps) {
    for (const StatType type : enums::Values<StatType>()) {
        deps._bonusTree.AddNode(std::string(ToString(type)));
    }
}

}  // namespace homeroom
