/*
 * Compares analytics payloads with the exact text expected of them, for milestones, spent gems and
 * bought packages. The factories come from a started level, and the names of areas and items are
 * looked up there too, so the expectations follow the game's content. Because the actual JSON is
 * stripped of its quotes first, the expected strings are written without them, and the order of
 * the fields counts.
 */
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "game/areas/decorations/decoration_type.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "game/economy/packages/igp_product_catalogue.h"
#include "game/school_day/schools/school_areas_config.h"
#include "platform/text/strings.h"
#include "support/play_test.h"
#include "support/recording_analytics_bus.h"
#include "ui/localization/localization_service.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

/// The JSON without its quotes and fractions of zero, to keep the expectations legible.
std::string Plain(const std::string& json) {
    // An amount such as 20.0 followed by a comma becomes 20. A fraction of zero before a closing
    // brace stays, as the pattern includes the comma.
    return text::Replace(text::Replace(json, "\"", ""), ".0,", ",");
}

std::string Plain(const IDataPlatformPayload& payload) {
    return Plain(payload.ToJson().ToString());
}

// The expected list for an amount of gems, already in the form that Plain() produces; it serves
// for gems received as well as spent.
std::string GemsJson(int amount) {
    return "[{Amount:" + std::to_string(amount) + ",Type:PremiumCurrency,Context:null}]";
}

class AnalyticsPayloads : public PlayTest {
protected:
    // The level has to run before the tests ask for configurations and factories.
    void SetUp() override { StartLevel(); }

    std::string Name(AreaId area) { return Get<SchoolAreasConfig>().AreaDescriptionById(area).NameTerm; }
    // Ends with the school, as the payloads do, so whatever else a context holds has to be put
    // before it.
    std::string Area(AreaId area) { return "AreaId:" + Name(area) + ',' + _school; }
    std::string ItemName() { return Get<IUpgradeableAreaItemData>().GetNameLocaKey(_item, 1); }
    EconomyTransactionPayloadFactory& Economy() { return Get<EconomyTransactionPayloadFactory>(); }

    const std::string _school = "SchoolId:first-school,Tier:0";
    const AreaItemId _item{7, AreaGlossary::Classroom1};
};

TEST_F(AnalyticsPayloads, MilestonesSayWhereTheyWereReached) {
    const auto& factory = Get<IProgressionMilestonePayloadFactory>();
    EXPECT_EQ(Plain(factory.CreateAreaUnlocked(AreaGlossary::WC1)),
              "{ProgressionMilestone:AreaUnlocked,Context:{" + Area(AreaGlossary::WC1) + "}}");
    // The school in the context is the one that was unlocked, not the one being played, which is
    // why the fixture's school is not used here.
    EXPECT_EQ(Plain(factory.CreateSchoolUnlocked(SchoolGlossary::SecondSchool)),
              "{ProgressionMilestone:SchoolUnlocked,Context:{SchoolId:second-school,Tier:0}}");
    EXPECT_EQ(Plain(factory.CreateTutorialStepCompleted(TutorialMilestoneEvent::Tutorial1Started)),
              "{ProgressionMilestone:TutorialStepCompleted,Context:{MilestoneId:Tutorial1Started}}");
    EXPECT_EQ(Plain(factory.CreateUpgradableItemProgress(_item, 1)),
              "{ProgressionMilestone:ItemAreaUpgraded,Context:{AreaId:" + Name(_item.AreaId) +
                  ",Level:1,ItemId:7,ItemName:" + ItemName() + ',' + _school + "}}");
}

TEST_F(AnalyticsPayloads, SpentGemsSayWhatTheyBought) {
    // Set before the payloads are made: the 12.5 seconds further down are expected with a decimal
    // comma, as 12,5.
    Get<ILocalizationService>().SetCurrentLanguageCode("de");
    // The frame that these purchases share: one thing received for 20 gems. Each call below must
    // therefore pass 20, and only the thing, the source and its context vary.
    const auto bought = [](const std::string& thing, const std::string& source, const std::string& context) {
        return "{Received:[{Amount:1,Type:" + thing + "}],Spent:" + GemsJson(20) + ",Source:" + source +
               ",SourceContext:" + context + '}';
    };
    const auto& staff = Get<FacilitiesConfig>();

    EXPECT_EQ(Plain(Economy().PremiumTeacherHired(20, StudentStatKind::Math)),
              bought("PremiumTeacher,Context:{PremiumTeacherId:Random}", "HiredPremiumTeacher",
                     "{KnowledgeOfTheDay:Math," + Area(AreaGlossary::TeachersRoom) + '}'));
    // Janitors and cooks go through the same method, which gets nothing but an id; type and area
    // in the payload have to follow from it.
    EXPECT_EQ(Plain(Economy().PremiumFacilityStaffHired(20, staff.Janitors.back().Id)),
              bought("PremiumJanitor,Context:{PremiumJanitorId:hallway-1-Janitor3}", "HiredPremiumJanitor",
                     '{' + Area(AreaGlossary::Hallway1) + '}'));
    EXPECT_EQ(Plain(Economy().PremiumFacilityStaffHired(20, staff.Cooks.back().Id)),
              bought("PremiumCook,Context:{PremiumCookId:cafeteria-1-Cook5}", "HiredPremiumCook",
                     '{' + Area(AreaGlossary::Cafeteria1) + '}'));
    EXPECT_EQ(Plain(Economy().SkipAllBuildTime(20, AreaGlossary::WC1, 12.5)),
              bought("BuildTimeTotallySkipped,Context:null", "BuildTimeTotallySkipped",
                     "{SecondsRemaining:12,5," + Area(AreaGlossary::WC1) + '}'));
    // Here the area belongs to the context of the item received, and the source has no context,
    // unlike with the staff and the build time above.
    EXPECT_EQ(Plain(Economy().PremiumItemBought(20, _item, 1)),
              bought("PremiumItem,Context:{ItemId:7,ItemName:" + ItemName() + ",Level:1," + Area(_item.AreaId) + '}',
                     "BoughtPremiumItem", "null"));
    EXPECT_EQ(Plain(Economy().PremiumAreaDecorationBought(20, 219, DecorationType::Wall, 1)),
              bought("PremiumItem,Context:{DecorationId:219,DecorationType:Wall,Level:1}",
                     "BoughtPremiumAreaDecoration", "null"));
}

TEST_F(AnalyticsPayloads, AStorePackageIsReportedForItsGemsAlone) {
    RecordingAnalyticsBus bus;
    IapPackageProcessorReporter reporter({Economy(), bus});
    // Holds no gems at first, so the first report must send nothing; the second is made after 80
    // gems have joined the other reward.
    IapPackage package{4, StoreProductType::NonConsumable, {{1, 1, GameItemType::NoAds}}, {.StoreString = "combo"}};
    reporter.Report(package);
    package.RewardItems.push_back({8, 80, GameItemType::Gems});
    reporter.Report(package);

    // One event for two reports shows that the package without gems was passed over. The check
    // also guards the access to the first event below.
    ASSERT_EQ(bus.Events.size(), 1U);
    // Only the 80 gems are listed as received, without the other reward, and the list of what was
    // spent is empty.
    EXPECT_EQ(Plain(bus.Events[0]), "EconomyTransaction {Received:" + GemsJson(80) +
                                        ",Spent:[],Source:BuyIap,SourceContext:{IapId:4,IapName:combo,IapType:"
                                        "Consumable,ProductType:NonConsumable," +
                                        _school + "}}");
}

TEST_F(AnalyticsPayloads, AGemPackageIsReportedAsTheCashThatItPays) {
    // A copy, so that changing its id further down leaves the catalogue as it is.
    IgpPackage package = Get<IgpProductCatalogue>().GetIgpPackages().front();
    const auto payload = Economy().IgpBought(package);
    EXPECT_THAT(payload.Received, ElementsAre(testing::Field(&TransactionData::Type, "SoftCurrency")));
    // The cash is not stored in the package: the model works it out from the subtype of the first
    // reward, and the payload must carry the same amount.
    EXPECT_EQ(payload.Received.at(0).Amount, Get<IInstantCashModel>().GetCashAmount(package.RewardItems[0].SubType));
    EXPECT_EQ(payload.Spent.at(0).Amount, package.Cost);
    EXPECT_EQ(payload.SourceContext->at("IgpName"), Get<IgpProductCatalogue>().FindRow(package.IgpId)->IgpName);

    package.IgpId = -1;
    // No product is expected under the id -1, and the payload is still made, with Empty as the
    // type's name.
    EXPECT_EQ(Economy().IgpBought(package).SourceContext->at("TypeName"), "Empty");
}

}  // namespace
}  // namespace homeroom
