/*
 * Runs the content rules over copies of the loaded configurations and expects every spoiled set to
 * be refused with a message that points at the fault. One started level supplies the unspoiled
 * configurations. Each case copies them anew, damages one copy and hands all of them to
 * ContentRules, along with three live objects that no case changes.
 */
#include "app/composition/content_rules.h"

#include "game/areas/decorations/decorations_config.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/characters/staff/staff_config.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/school_day/progress/progress_config.h"
#include "game/school_day/schools/school_config.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

using Content = PlayTest;

// Holds the configurations by value, so that a fault goes into a copy and not into what the
// running level uses.
struct Files {
    SchoolCollectionConfig Schools;
    DecorationsConfig Decorations;
    FacilitiesConfig Facilities;
    StaffConfig Staff;
    GameItemData GameItems;
};

TEST_F(Content, ABrokenRuleBetweenFeaturesNamesItsFileAndRow) {
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    const std::pair<std::string_view, void (*)(Files&)> faults[] = {
        {"first-school.json: classroom-4: it is built after classroom-2",
         [](Files& files) { std::erase(files.Schools.Schools[0].Areas.Classrooms, AreaGlossary::Classroom3); }},
        {"second-school.json: UnlockReputation", [](Files& files) { files.Schools.Schools[1].UnlockReputation = 600; }},
        {"classroom-1: its default coverings", [](Files& files) { files.Decorations.DecorationMappings.clear(); }},
        {"facilities.json: Janitors", [](Files& files) { files.Facilities.Janitors[0].Levels[0].Cost = 11; }},
        {"the first subject", [](Files& files) { files.Staff.CustomTeachers[0].Stats.clear(); }},
        {"GameItems.csv: item 1", [](Files& files) { files.GameItems = GameItemData(std::vector<GameItemsEntity>()); }},
    };
    StartLevel();
    for (const auto& [message, spoil] : faults) {
        // Copied again for each row, so that faults do not add up: Classroom3 is back when the
        // second row sets UnlockReputation.
        Files files{Get<SchoolCollectionConfig>(), Get<DecorationsConfig>(), Get<FacilitiesConfig>(),
                    Get<StaffConfig>(), Get<GameItemData>()};
        spoil(files);
        // ThrowsMessage calls its argument itself, so the rules have to run inside a callable.
        const auto check = [&] {
            ContentRules({files.Schools, Get<ProgressConfig>(), files.Decorations, files.Facilities, files.Staff,
                          files.GameItems, Get<IUpgradeableAreaItemDataRaw>(), Get<IIapProductCatalogue>()});
        };
        EXPECT_THAT(check, testing::ThrowsMessage<ContentException>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace homeroom
