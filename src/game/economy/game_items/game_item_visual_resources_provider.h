/*
 * Declares the lookup of names and pictures for rewards, singly or in groups, and the
 * implementation that gathers them from the configurations, the boost and idle data and the
 * instant cash model.
 */
#pragma once

#include <span>
#include <string>

#include "game/economy/game_items/reward_item.h"

namespace homeroom {

class IInstantCashModel;
class ILocalizationService;
class IdleItemExtensionData;
class PermanentIncomeBoostData;
struct GameItemsConfig;
struct StaffConfig;

/// What a reward is called, and the name of its picture. A group is one or more rewards of the same type.
class IGameItemVisualResourcesProvider {
public:
    virtual ~IGameItemVisualResourcesProvider() = default;

    // The result is ready to display, with amounts already worked into it where the type calls for
    // that.
    virtual std::string GetRewardName(const RewardItem& item) const = 0;
    virtual std::string GetRewardSprite(const RewardItem& item) const = 0;
    // `type` alone selects the rule and isn't checked against the items, so the caller must group
    // them by type first. An empty group throws `ArgumentException` for instant cash and teachers.
    virtual std::string GetRewardGroupName(GameItemType type, std::span<const RewardItem> items) const = 0;
    virtual std::string GetRewardGroupSprite(GameItemType type, std::span<const RewardItem> items) const = 0;
};

// All of these are references, so what they refer to must outlive the provider.
struct GameItemVisualResourcesProviderDeps {
    const GameItemsConfig& _gameItemsConfig;
    IInstantCashModel& _instantCashModel;
    const IdleItemExtensionData& _idleItemExtensionData;
    const PermanentIncomeBoostData& _permanentIncomeBoostData;
    const StaffConfig& _staffConfig;
    ILocalizationService& _localizationService;
};

// Keeps no results of its own; each call reads the configuration afresh.
class GameItemVisualResourcesProvider final : public IGameItemVisualResourcesProvider,
                                              private GameItemVisualResourcesProviderDeps {
public:
    using Deps = GameItemVisualResourcesProviderDeps;
    explicit GameItemVisualResourcesProvider(Deps deps) : Deps(deps) {}

    std::string GetRewardName(const RewardItem& item) const override;
    std::string GetRewardSprite(const RewardItem& item) const override;
    std::string GetRewardGroupName(GameItemType type, std::span<const RewardItem> items) const override;
    std::string GetRewardGroupSprite(GameItemType type, std::span<const RewardItem> items) const override;

private:
    // Fills the placeholder in the group name, as does the percentage below.
    std::string ExtensionHours(std::span<const RewardItem> items) const;
    std::string BoostPercentage(std::span<const RewardItem> items) const;
};

}  // namespace homeroom
