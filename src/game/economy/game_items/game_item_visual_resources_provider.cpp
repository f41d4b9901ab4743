/*
 * Turns rewards into display names and sprite names. Single rewards either go through the group
 * functions as a group of one or are looked up by item id. Group names are built from the summed
 * amounts, the first sub type or the summed effects, depending on the type.
 */
#include "game/economy/game_items/game_item_visual_resources_provider.h"

#include "core/formatting/time_formatter.h"
#include "game/characters/staff/staff_config.h"
#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/game_items/game_items_config.h"
#include "game/economy/idle/idle_time_extension.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "platform/text/format.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"

namespace homeroom {
namespace {

double TotalAmount(std::span<const RewardItem> items) {
    double total = 0;
    for (const auto& item : items) {
        total += item.Amount;
    }
    return total;
}

int FirstSubType(std::span<const RewardItem> items) {
    // Without this check `front()` on an empty span would be undefined behaviour.
    if (items.empty()) throw ArgumentException("The group has no rewards.");
    return items.front().SubType;
}

}  // namespace

std::string GameItemVisualResourcesProvider::GetRewardName(const RewardItem& item) const {
    switch (item.GameItemType) {
        case GameItemType::Gems:
        case GameItemType::Teachers:
        // These names depend on the amount or the teacher, which the item's own entry doesn't
        // hold.
        case GameItemType::Cash: return GetRewardGroupName(item.GameItemType, {&item, 1});
        default: return _gameItemsConfig.GetItemName(item.GameItemId);
    }
}

std::string GameItemVisualResourcesProvider::GetRewardSprite(const RewardItem& item) const {
    switch (item.GameItemType) {
        case GameItemType::Gems:
        case GameItemType::Teachers: return GetRewardGroupSprite(item.GameItemType, {&item, 1});
        // Cash lands here, so a single cash reward shows its item's picture, while a cash group
        // shows the picture of the type.
        default: return _gameItemsConfig.GetItemSprite(item.GameItemId);
    }
}

std::string GameItemVisualResourcesProvider::GetRewardGroupName(GameItemType type,
                                                                std::span<const RewardItem> items) const {
    switch (type) {
        case GameItemType::Gems: return LocalizationKeys::SuperCash(TotalAmount(items));
        case GameItemType::Cash: return LocalizationKeys::Cash(TotalAmount(items));
        case GameItemType::InstantCash:
            // Just the first reward counts, so a group with several tiers of instant cash shows
            // the sum of the first tier alone.
            return LocalizationKeys::Cash(_instantCashModel.GetCashAmount(FirstSubType(items)));
        case GameItemType::Teachers: return _staffConfig.CustomTeacherForSubTypeId(FirstSubType(items)).Name;
        case GameItemType::NoAds: return _gameItemsConfig.GetItemGroupName(type);
        case GameItemType::IdleTimeExtension:
            // The translated group name serves as a format pattern, and the hours fill its
            // placeholder.
            return text::Format(_gameItemsConfig.GetItemGroupName(type), ExtensionHours(items));
        case GameItemType::PermanentIncomeBoost:
            return text::Format(_gameItemsConfig.GetItemGroupName(type), BoostPercentage(items));
    }
    // Reached by a value that no case names, so a new item type needs a case above before it can
    // be shown as a group.
    throw ArgumentOutOfRangeException("gameItemType");
}

std::string GameItemVisualResourcesProvider::GetRewardGroupSprite(GameItemType type,
                                                                  std::span<const RewardItem> items) const {
    switch (type) {
        // The picture depends on the total: two rewards of 50 gems look like one of 100.
        case GameItemType::Gems: return _gameItemsConfig.GetGemSprite(TotalAmount(items));
        case GameItemType::Teachers: return _gameItemsConfig.GetTeacherSprite(FirstSubType(items));
        default: return _gameItemsConfig.GetItemGroupSprite(type);
    }
}

std::string GameItemVisualResourcesProvider::ExtensionHours(std::span<const RewardItem> items) const {
    double seconds = 0;
    for (const auto& item : items) {
        seconds += _idleItemExtensionData.GetExtensionTimeInSeconds(IdleTimeExtensionType(item.SubType));
    }
    // Summed before rounding to whole hours: 5400 and 5400 seconds give 3, where rounding each
    // first would give 4. The culture sets the digit grouping.
    return text::Format(_localizationService.CurrentCulture(), "{0:N0}", TimeSpan::FromSeconds(seconds).TotalHours());
}

std::string GameItemVisualResourcesProvider::BoostPercentage(std::span<const RewardItem> items) const {
    // As in the income itself, each boost adds only what it has above 1.
    double factor = 1;
    for (const auto& item : items) {
        // Boosts of 1.5 and 1.2 make 1 + 0.5 + 0.2 = 1.7, not the product 1.8. An empty group
        // stays at 1.
        factor += _permanentIncomeBoostData.GetFactor(PermanentIncomeBoostType(item.SubType)) - 1;
    }
    return TimeFormatter::MinifyPercentage(factor);
}

}  // namespace homeroom
