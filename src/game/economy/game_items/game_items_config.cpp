/*
 * Checks the item settings and looks up names, icons and colours in them. Lookups by type rely on
 * `Validate` having found each type once, while those by item or teacher throw when an entry is
 * missing.
 */
#include "game/economy/game_items/game_items_config.h"

#include "extensions/enumerable_extensions.h"
#include "platform/text/format.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

// The reference points into `config.Types`, so it holds only while that list is unchanged.
const GameItemTypeSettings& OfType(const GameItemsConfig& config, GameItemType type) {
    return FirstOrThrow(
        config.Types, [=](const auto& settings) { return settings.ItemType == type; },
        [=] { return text::Format("No setting defined for GameItemType {0}", type); });
}

const GameItemSettings& OfItem(const GameItemsConfig& config, int itemId) {
    return FirstOrThrow(
        config.Items, [=](const auto& settings) { return settings.ItemId == itemId; },
        [=] { return text::Format("No setting defined for IgpId {0}", itemId); });
}

}  // namespace

void GameItemsConfig::Validate() const {
    for (const auto type : enums::Values<GameItemType>()) {
        // Counting per enum value catches a missing type as well as a doubled one, so a new type
        // needs an entry before the configuration passes.
        json::Require(std::ranges::count(Types, type, &GameItemTypeSettings::ItemType) == 1,
                      "every type must be listed once");
    }
    for (const auto& item : Items) {
        // Finds doubles only; an item without settings shows up when its name or sprite is asked
        // for.
        json::Require(std::ranges::count(Items, item.ItemId, &GameItemSettings::ItemId) == 1,
                      "an item is listed twice");
    }
    // `GetGemSprite` takes the last pile reached, which is the largest only if the list is sorted.
    json::Require(!Gems.empty() && std::ranges::is_sorted(Gems, {}, &GemItemFeedbackSettings::GemAmount),
                  "Gems must list amounts in ascending order");
}

Color GameItemsConfig::GetGlowColor(GameItemType type) const {
    return OfType(*this, type).GlowColor;
}

std::string GameItemsConfig::GetItemName(int itemId) const {
    // Returned as it stands, whereas a group name is a key that gets translated.
    return OfItem(*this, itemId).Name;
}

std::string GameItemsConfig::GetItemSprite(int itemId) const {
    return OfItem(*this, itemId).Icon;
}

std::string GameItemsConfig::GetGemSprite(double gemAmount) const {
    // With piles of 10, 50 and 100, 60 gems get the sprite of 50.
    const auto reached = LastOrEmpty(Gems, [=](const auto& pile) { return pile.GemAmount <= gemAmount; });
    // Less than the smallest pile, say 5, falls back to the first. `at(0)` runs in either case, so
    // `Gems` must not be empty.
    return reached.value_or(Gems.at(0)).Sprite;
}

std::string GameItemsConfig::GetItemGroupName(GameItemType type) const {
    // The text may hold a placeholder, which the caller has to fill.
    return ScriptLocalization::Translate(OfType(*this, type).NameTermKey);
}

std::string GameItemsConfig::GetItemGroupSprite(GameItemType type) const {
    return OfType(*this, type).Icon;
}

std::string GameItemsConfig::GetTeacherSprite(int subItemId) const {
    const auto matches = [=](const auto& teacher) { return teacher.SubItemId == subItemId; };
    // `Validate` doesn't look at `Teachers`: of two equal entries the first counts, and a missing
    // one throws here.
    return FirstOrThrow(Teachers, matches, [=] { return text::Format("Teachers not mapped for subId {0}", subItemId); })
        .Icon;
}

}  // namespace homeroom
