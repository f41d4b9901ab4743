#pragma once

#include <string>
#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "platform/json/fields.h"
#include "platform/math/color.h"

namespace homeroom {

struct GameItemTypeSettings {
    GameItemType ItemType = GameItemType::Cash;
    std::string NameTermKey;
    std::string Icon;
    Color GlowColor;
    JSON_FIELDS(ItemType, NameTermKey, Icon, GlowColor);
};

struct GameItemSettings {
    int ItemId = 0;
    /// Shown as it stands, in every language.
    std::string Name;
    std::string Icon;
    JSON_FIELDS(ItemId, Name, Icon);
};

struct GemItemFeedbackSettings {
    /// From this amount on.
    int GemAmount = 0;
    std::string Sprite;
    JSON_FIELDS(GemAmount, Sprite);
};

struct SubItemSettings {
    int SubItemId = 0;
    std::string Icon;
    JSON_FIELDS(SubItemId, Icon);
};

/// How rewards look. A lookup of something that is not listed throws `ArgumentOutOfRangeException`.
struct GameItemsConfig {
    std::vector<GameItemTypeSettings> Types;
    std::vector<GameItemSettings> Items;
    /// In ascending order.
    std::vector<GemItemFeedbackSettings> Gems;
    std::vector<SubItemSettings> Teachers;
    JSON_FIELDS(Types, Items, Gems, Teachers);

    void Validate() const;

    Color GetGlowColor(GameItemType type) const;
    std::string GetItemName(int itemId) const;
    std::string GetItemSprite(int itemId) const;
    std::string GetGemSprite(double gemAmount) const;
    /// In the current language.
    std::string GetItemGroupName(GameItemType type) const;
    std::string GetItemGroupSprite(GameItemType type) const;
    std::string GetTeacherSprite(int subItemId) const;
};

}  // namespace homeroom
