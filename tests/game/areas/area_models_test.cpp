/*
 * Checks how areas hand out interaction points, price a skipped wait and carry item levels through
 * a prestige. The point test occupies whatever the pool offers until nothing is left, which
 * reveals the order of preference. The level tests write to a savegame, run the reset and then
 * load through new persistence objects, so what they read must have passed through the savegame.
 */
#include <gmock/gmock.h>

#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/interaction/area_interaction_point_pool.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/areas/upgrades/upgradeable_areas_savegame.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using AreaGlossary::Classroom1;
using AreaGlossary::Classroom2;

using InteractionPointPool = ScopeTest;

TEST_F(InteractionPointPool, PrefersTheWantedSideThenTheMiddleThenAnything) {
    AreaInteractionPointPool pool(_disposer);
    const rx::Property<bool> isUnlocked(false);
    // The points sit just beyond, exactly on and again just beyond a distance of 2 from the
    // centre, which shows that the middle includes 2 itself. The fourth lies far to the right but
    // is locked.
    pool.CreateInteractionPoint({.ItemId = {1, Classroom1}}, -2.01F);
    pool.CreateInteractionPoint({.ItemId = {2, Classroom1}}, 2);
    pool.CreateInteractionPoint({.ItemId = {3, Classroom1}}, 2.01F);
    pool.CreateInteractionPoint({.ItemId = {4, Classroom1}, .IsUnlocked = isUnlocked}, 5);
    EXPECT_EQ(pool.InteractablePointForPositionX(-1)->ItemId().ItemId, 1);

    const Guid student{1, 1};
    std::vector<int> taken;
    // Zero counts as the right side, so the order is 3, 2, 1. Occupying a point takes it out of
    // the choice, which is what ends the loop.
    while (auto* point = pool.InteractablePointForPositionX(0)) {
        point->Occupy(student);
        taken.push_back(point->ItemId().ItemId);
    }
    EXPECT_THAT(taken, testing::ElementsAre(3, 2, 1));

    isUnlocked.SetValue(true);
    pool.GetAllInteractionPointModels().front()->Release(student);
    // One point was unlocked and one released. The other two are still occupied.
    EXPECT_EQ(pool.GetInteractableCount(), 2);
}

TEST(TimeSkipCost, GrowsMoreSlowlyThanTheWait) {
    // No wait still costs one gem. Doubling 1800 seconds raises the price from 39 to 66, less than
    // double.
    for (const auto& [seconds, gems] : {std::pair{0, 1}, {60, 4}, {1800, 39}, {3600, 66}, {86400, 796}}) {
        EXPECT_EQ(CalculateTimeSkipCost(seconds), gems) << seconds;
    }
}

class ItemLevels : public ScopeTest {
protected:
    static constexpr int Desks = 1;
    static constexpr int Showpiece = 2;

    ItemLevels() {
        for (const AreaId area : {Classroom1, Classroom2}) {
            AddItem({Desks, area}, 1, false);
            AddItem({Showpiece, area}, 0, true);
        }
        _container.BindInstance(_savegame);
        _container.BindInstance(_table).As<IUpgradeableAreaItemData>();
    }

    void AddItem(AreaItemId id, int firstLevel, bool isPremium) {
        UpgradeableAreaItemDataObject item;
        item.AreaItemId = id;
        // The first level is where an item without saved progress starts: 1 for the desks, 0 for
        // the showpiece.
        for (int level = firstLevel; level <= 5; ++level) {
            item.Levels[level].IsPremium = isPremium;
        }
        _table.AddItemData(item);
    }

    /// As a level would find it when it starts.
    int LevelAfterLoading(AreaItemId id) {
        // A new object each time, so no level can come from the memory of an earlier one.
        const auto persistence = _container.Create<UpgradeableAreasPersistence>();
        // The area has to exist before it can be looked up and given the item.
        persistence->AddNewArea(id.AreaId);
        auto& area = persistence->UpgradeableAreaPersistenceById(id.AreaId);
        area.AddNewItem(id);
        return area.UpgradeableAreaItemPersistenceById(id).CurrentLevel().Value();
    }

    UpgradeableAreasSavegame _savegame;
    UpgradeableAreaItemData _table;
};

TEST_F(ItemLevels, APrestigeKeepsOnlyWhatWasBoughtWithGems) {
    // This number is not in the item table, as when a savegame still knows an item that the data
    // has dropped. The reset has to get past it.
    constexpr int RetiredItem = 9;
    _savegame.ActiveAreas[Classroom1].Items[Desks].CurrentLevel = 3;
    _savegame.ActiveAreas[Classroom1].Items[Showpiece].CurrentLevel = 2;
    _savegame.ActiveAreas[Classroom2].Items[Desks].CurrentLevel = 4;
    _savegame.ActiveAreas[Classroom2].Items[RetiredItem].CurrentLevel = 1;

    _container.Create<UpgradeableAreasPersistence>()->ResetCurrentUpgradeableAreasBecauseOfPrestigeIncrease();
    EXPECT_TRUE(_savegame.ActiveAreas.empty());
    // Only Classroom1 has a premium item to keep. Classroom2 holds desks and the unknown item, so
    // nothing of it is stored.
    EXPECT_EQ(_savegame.InactiveAreas.size(), 1U);

    EXPECT_EQ(LevelAfterLoading({Showpiece, Classroom1}), 2);
    // The desks had reached 3 but start again at their first level.
    EXPECT_EQ(LevelAfterLoading({Desks, Classroom1}), 1);
    // Loading the area took its kept levels out of the inactive ones.
    EXPECT_TRUE(_savegame.InactiveAreas.empty());
}

}  // namespace
}  // namespace homeroom
