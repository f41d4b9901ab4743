/*
 * Plays the panels of the school's areas from the outside: a level is started from a prepared
 * savegame, named widgets are tapped, and the result is read from the models and repositories
 * behind them. The fixture's helpers are steps that build on one another: look at an area, tap its
 * button, build, inaugurate, put the reward away. Pauses between the steps give popups and the
 * camera time to settle. Two tests go on to restart or prestige the level and check what is kept
 * and what is dropped.
 */
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/decorations/decorated_area_facade.h"
#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/areas/decorations/decoration_savegame.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/progress/progress_model.h"
#include "platform/scene/world.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/camera/game_camera_view.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {
namespace {

// The ids double as widget names: Visit taps the id itself, and StartBuilding puts
// "-site/buildButton" behind it, which makes classroom-6-site/buildButton for Music.
const AreaId Literature("classroom-1");
const AreaId Science("classroom-2");
const AreaId Music("classroom-6");
const AreaId Hallway("hallway-1");
const AreaId Cafeteria("cafeteria-1");
const AreaId Wc("wc-1");
const AreaId TeachersRoom("teacher-room");

PreparedSavegame RichSchool(int classrooms) {
    return PreparedSavegame().TutorialsDone().WithClassrooms(classrooms).Rich().WithReputation(200);
}

class AreaPanels : public PlayTest {
protected:
    /// Taps, and waits for whatever pops up or away.
    void Choose(std::string_view name) {
        TapWhenReady(name);
        Wait(0.4);
    }
    void LookAt(AreaId area) {
        Get<IGameCameraController>().FocusOn(Get<SchoolAreasView>().GetAreaView(area).ButtonAnchor(), 0.4F,
                                             CameraZoomLevel::Default);
        Wait(0.5);
    }
    // Works for a room and for an empty plot alike, as both answer to the area's id: the room
    // opens the upgrade panel, the plot the build panel.
    void Visit(AreaId area) {
        LookAt(area);
        Choose(area.ToString());
    }
    void DismissReward() {
        Wait(1.5);
        Choose("tapToClose");
    }
    void StartBuilding(AreaId area) {
        LookAt(area);
        Choose(area.ToString() + "-site/buildButton");
        Choose("startBuildButton");
    }
    // Needs a finished construction, so the wait must have run out or been paid off beforehand.
    void Inaugurate() {
        Choose("buildReadyButton");
        DismissReward();
    }
    /// In a rich school with a new hallway.
    void OpenJanitors() {
        StartLevel(RichSchool(2).ToJson());
        StartBuilding(Hallway);
        Away(60);
        Inaugurate();
        Visit(Hallway);
        Choose("staffTab");
    }

    IConstructableAreaModel& Construction(AreaId area) { return Get<IConstructableAreaModelRepository>().ById(area); }
    // Item numbers count within an area, so number 1 of classroom-1 and number 1 of classroom-2
    // are different items. The pointer from ItemById is followed unchecked: the area must have the
    // item.
    int Level(AreaId area, int item) {
        return Get<IUpgradeableAreaModelPool>()
            .UpgradeableAreaById(area)
            .ItemById({item, area})
            ->CurrentLevel()
            .Value();
    }
    // Reads the choice the facade holds, not what is drawn. A previewed covering changes what
    // Shows finds and leaves this value alone.
    DecorationComponentId Floor(AreaId area) {
        return Get<IDecoratedAreaFacade>().SelectedDecoration(area, DecorationType::Floor).Value();
    }
    // Searches the whole scene depth first; the lambda is handed itself as a parameter so that it
    // can call itself. The name alone decides, so a node that is present but inactive counts as
    // well.
    bool Shows(std::string_view covering) {
        const auto named = [&](const auto& self, const scene::Node& node) -> bool {
            return node.Name() == covering ||
                   std::ranges::any_of(node.Children(), [&](const auto& child) { return self(self, child); });
        };
        return named(named, Get<scene::World>().Root());
    }
    // An area without a teacher yields a default Guid, so a comparison with Guid() tells whether
    // somebody is assigned.
    Guid TeacherOf(AreaId area) {
        const auto* teacher = Get<IStaffPersistenceRepository>().ByAssignedArea(area);
        return teacher ? teacher->Id() : Guid();
    }
    int TeacherCount() { return Get<IStaffPersistenceRepository>().Elements().Count(); }
    UpgradeableAreaTabType ActiveTab() { return Get<IUpgradeableAreaPanelModel>().ActiveTab().Value(); }
};

TEST_F(AreaPanels, AClassroomIsBuiltDecoratedStaffedAndUpgradedAndStaysThatWay) {
    StartLevel(RichSchool(5).WithReputation(300).ToJson());
    StartBuilding(Music);
    const double before = Construction(Music).RemainingConstructionSeconds().Value();
    // One advert takes 1800 seconds off, so the wait must be longer for something to be left that
    // gems can finish.
    EXPECT_GT(before, 1800);

    Choose("skipAdButton");
    // The skip is polled for, as it need not arrive with the tap. With 9000 seconds before, this
    // ends once fewer than 7200 remain.
    Until([&] { return Construction(Music).RemainingConstructionSeconds().Value() < before - 1800; });
    const double gems = Gems();
    Choose("finishButton");
    Choose("confirmButton");
    EXPECT_LT(Gems(), gems);
    // Gems end the wait but do not open the room; that takes the inauguration below.
    EXPECT_FALSE(Get<SchoolAreasView>().GetAreaView(Music).IsBuilt());
    Choose("buildReadyButton");
    EXPECT_TRUE(Sees("Your new classroom is open"));
    DismissReward();
    EXPECT_TRUE(Get<SchoolAreasView>().GetAreaView(Music).IsBuilt());

    // Noted before the choice, so that the comparison proves the tap changed something. The new
    // floor is in force even before okButton is pressed.
    const DecorationComponentId defaultFloor = Floor(Music);
    Choose("floors/covering[1]/selectButton");
    const DecorationComponentId floor = Floor(Music);
    EXPECT_NE(floor, defaultFloor);
    Choose("okButton");

    Visit(Music);
    EXPECT_EQ(ActiveTab(), UpgradeableAreaTabType::Staff);
    Tap("replaceButton");
    EXPECT_TRUE(Sees("Hire another teacher"));
    Choose("teachersRoomButton");
    Choose("normalHiring/hireButton");
    EXPECT_TRUE(Sees("Professor"));
    DismissReward();
    Choose("closeButton");

    Visit(Music);
    Choose("replaceButton");
    // This candidate could only come by a swap, for which classroom-6 has nobody to give. The one
    // at index 0 can be assigned directly.
    Tap("candidate[1]/assignButton");
    EXPECT_TRUE(Sees("no teacher to swap with"));
    Choose("candidate[0]/assignButton");
    const Guid teacher = TeacherOf(Music);
    EXPECT_NE(teacher, Guid());
    Choose("itemsTab");
    Choose("upgradeButton");
    Choose("closeButton");
    Visit(Cafeteria);
    Choose("staffTab");
    Choose("cooksPage/facilityStaff[3]/actionButton");
    // The level ends under an open panel and a preview.
    Choose("decorationsTab");
    Tap("decorationSection[0]/covering[3]/selectButton");

    RestartLevel();
    EXPECT_TRUE(Get<IFacilityStaffPersistenceRepository>().Contains(Get<FacilitiesConfig>().Cooks[3].Id));
    EXPECT_EQ(Construction(Music).ConstructionState().Value(), ConstructionStatus::HasStaffAssigned);
    EXPECT_EQ(Floor(Music), floor);
    EXPECT_EQ(TeacherOf(Music), teacher);
    EXPECT_EQ(Level(Music, 1), 2);
}

TEST_F(AreaPanels, TheBuildPanelRefusesUntilItCanBePaidAndIsFreeInATutorial) {
    StartLevel(RichSchool(1).ToJson());
    Get<ICheatCashPersistence>().SetCash(-1e6);
    Visit(Science);
    Tap("startBuildButton");
    EXPECT_TRUE(Sees("You can't build this yet!"));
    Get<ICheatCashPersistence>().SetCash(1e6);
    // The panel is still open: its button must follow the cash without the panel being opened
    // again.
    EXPECT_TRUE(FindTarget("startBuildButton")->Enabled);

    const rx::Subject<> proceed;
    int continued = 0;
    proceed.Subscribe([&] { ++continued; }).Detach();
    // The build panel was last opened for classroom-2. The start now has to go to the teachers'
    // room, so classroom-2 is still not built at the end, and the tutorial is told to go on
    // exactly once.
    Get<IConstructableAreaTrigger>().ShowBuildTutorial(TeachersRoom, proceed);
    EXPECT_TRUE(Sees("Free"));
    Choose("startBuildButton");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Construction(Science).ConstructionState().Value(), ConstructionStatus::NotConstructed);
}

TEST_F(AreaPanels, AfterFourAdvertsTheSignShowsACooldown) {
    // The sixth classroom takes longer to build than four adverts skip.
    StartLevel(PreparedSavegame().TutorialsDone().WithClassrooms(5).Rich().WithReputation(300).ToJson());
    StartBuilding(Music);
    for (int adverts = 0; adverts < 4; ++adverts) {
        const double before = Construction(Music).RemainingConstructionSeconds().Value();
        Choose("skipAdButton");
        Until([&] { return Construction(Music).RemainingConstructionSeconds().Value() < before - 1800; });
    }
    EXPECT_FALSE(CanTap("skipAdButton"));
    Tap("skipCooldownButton");
    EXPECT_TRUE(Sees("Ready again in:"));
}

TEST_F(AreaPanels, AnUnknownStoredStatusCountsAsNotBuilt) {
    auto savegame = RichSchool(1);
    // Written straight into the savegame, as the tests have no way to play up to it. That building
    // can then start shows the area was loaded as an empty plot.
    savegame.School().ConstructableAreaSavegamePool.ConstructableAreas[Science].ConstructionStatus =
        ConstructionStatus{9};
    StartLevel(savegame.ToJson());
    StartBuilding(Science);
    EXPECT_EQ(Construction(Science).ConstructionState().Value(), ConstructionStatus::UnderConstruction);
}

TEST_F(AreaPanels, HoldingRepeatsCashUpgradesButNeverSpendsGems) {
    StartLevel(RichSchool(1).ToJson());
    Visit(Literature);
    // A hold of 0.6 seconds buys one level, from 1 to 2, so the repeating begins later than that.
    // Two seconds must then bring at least five more, for a result above 6.
    Hold("upgradeButton", 0.6);
    EXPECT_EQ(Level(Literature, 1), 2);
    Hold("upgradeButton", 2);
    EXPECT_GT(Level(Literature, 1), 6);

    const double gems = Gems();
    // This item costs gems. Holding its button must stop at the confirmation, and the gems go when
    // that is accepted.
    Choose("itemTile[7]");
    Hold("upgradeButton", 2);
    EXPECT_EQ(Gems(), gems);
    Choose("confirmButton");
    EXPECT_LT(Gems(), gems);
    EXPECT_EQ(Level(Literature, 7), 1);
}

TEST_F(AreaPanels, ChangingRoomOnAnotherTabBuysForTheNewRoomAndKeepsThePlayersZoom) {
    StartLevel(RichSchool(2).ToJson());
    LookAt(Literature);
    const float zoom = Get<IGameCameraInformationProvider>().CameraOrthographicSize();
    Visit(Literature);
    // Leaves the second tile selected in classroom-1. If that selection outlived the change of
    // room, the upgrade would not reach item 1 of classroom-2.
    Choose("itemTile[1]");
    Choose("decorationsTab");
    Visit(Science);
    Choose("itemsTab");
    Choose("upgradeButton");
    EXPECT_EQ(Level(Literature, 2), 1);
    EXPECT_EQ(Level(Science, 1), 2);

    Choose("staffTab");
    // The wc offers no staff tab, so the panel must fall back to the items instead of keeping the
    // tab that was open.
    Visit(Wc);
    EXPECT_EQ(ActiveTab(), UpgradeableAreaTabType::Items);
    EXPECT_FALSE(CanTap("staffTab"));
    Tap("upgradeButton");
    Tap("closeButton");
    Wait(2);
    EXPECT_NEAR(Get<IGameCameraInformationProvider>().CameraOrthographicSize(), zoom, 0.01);
}

TEST_F(AreaPanels, ACoveringIsOnlyPreviewedUntilItIsBought) {
    StartLevel(RichSchool(1).ToJson());
    Visit(Literature);
    Choose("decorationsTab");
    const DecorationComponentId floor = Floor(Literature);
    Tap("decorationSection[0]/covering[3]/selectButton");
    EXPECT_EQ(Floor(Literature), floor);
    EXPECT_TRUE(Shows("floor-flagstones"));
    Choose("closeButton");
    EXPECT_FALSE(Shows("floor-flagstones"));

    Visit(Literature);
    Choose("decorationsTab");
    // Buying selects as well: the floor changes without another tap on selectButton.
    Choose("decorationSection[0]/covering[3]/buyButton");
    EXPECT_NE(Floor(Literature), floor);
    EXPECT_TRUE(Sees("New decoration!"));
}

TEST_F(AreaPanels, ALevelCanEndWhileACoveringIsPreviewed) {
    StartLevel(RichSchool(2).ToJson());
    // Opens the panel without building the room first. The choice made in it gives classroom-2 a
    // stored entry, without which the last check would prove nothing.
    Get<IDecoratedAreaPanelTrigger>().TriggerOpenPanelForArea({Science});
    Choose("covering[1]/selectButton");
    Choose("okButton");
    Visit(Literature);
    Choose("decorationsTab");
    Tap("decorationSection[0]/covering[3]/selectButton");

    Get<IProgressModel>().Prestige();
    UntilLevel();
    EXPECT_FALSE(Shows("floor-flagstones"));
    EXPECT_FALSE(Get<DecoratedAreaCollectionSavegame>().DecoratedAreas.contains(Science));
}

TEST_F(AreaPanels, TeachersSwapOnlyOnceConfirmed) {
    StartLevel(RichSchool(2).ToJson());
    const Guid first = TeacherOf(Literature);
    const Guid second = TeacherOf(Science);
    Visit(Literature);
    Choose("staffTab");
    Choose("replaceButton");
    // This button asks first. Closing the question leaves both teachers where they are, and
    // confirming it exchanges them.
    Choose("assignButton");
    Choose("closeButton");
    EXPECT_EQ(TeacherOf(Literature), first);

    Choose("assignButton");
    Choose("confirmButton");
    EXPECT_EQ(TeacherOf(Literature), second);
    EXPECT_EQ(TeacherOf(Science), first);
    EXPECT_TRUE(CanTap("itemsTab"));
}

TEST_F(AreaPanels, TheTeachersRoomHiresUpToTheDailyLimitAndFires) {
    StartLevel(RichSchool(1).ToJson());
    Visit(TeachersRoom);
    EXPECT_FALSE(CanTap("fireButton"));
    for (int hires = 0; hires < 3; ++hires) {
        Choose("normalHiring/hireButton");
        DismissReward();
    }
    Tap("normalHiring/hireButton");
    EXPECT_TRUE(Sees("No more applicants today"));
    Choose("teacherItem[0]/fireButton");
    Choose("confirmButton");
    // 1 at the start, plus 3 hired, minus 1 fired.
    EXPECT_EQ(TeacherCount(), 3);

    // Premium hiring is not held back by the daily limit that was just reached.
    Choose("premiumHiring/hireButton");
    Choose("confirmButton");
    Wait(1.5);
    // Closing at once leaves the welcome without a list to animate.
    Tap("tapToClose");
    Choose("closeButton");
    EXPECT_EQ(TeacherCount(), 4);
}

TEST_F(AreaPanels, JanitorsAreHiredAndRaisedToTheirHighestLevel) {
    OpenJanitors();
    const FacilitiesConfig& config = Get<FacilitiesConfig>();
    auto& staff = Get<IFacilityStaffPersistenceRepository>();
    const FacilityStaffConfig& janitor = config.Janitors[0];
    // The first tap hires at level 1 and the following ones raise the level. One tap beyond the
    // top shows that the highest level holds: with 5 levels, six taps give 1, 2, 3, 4, 5, 5.
    for (int level = 1; level <= janitor.MaxLevel() + 1; ++level) {
        Tap("janitorsPage/facilityStaff[0]/actionButton");
        EXPECT_EQ(staff.Find(janitor.Id)->Level().Value(), std::min(level, janitor.MaxLevel()));
    }

    const double gems = Gems();
    Choose("janitorsPage/facilityStaff[2]/actionButton");
    Choose("confirmButton");
    EXPECT_EQ(Gems(), gems - config.Janitors[2].CostForLevel(1));
    EXPECT_TRUE(staff.Find(config.Janitors[2].Id)->IsPremium().Value());
}

TEST_F(AreaPanels, InGermanTheStaffCardsKeepTheirLevelLineAsItIs) {
    // Has to be written before OpenJanitors starts the level, so that the language is in place
    // when the cards are filled.
    WriteFile("preferences.json", R"({"Language": "de"})");
    OpenJanitors();
    EXPECT_TRUE(Sees("Lvl.1 ")) << testing::PrintToString(Texts());
    EXPECT_FALSE(Sees("Stufe 1 "));
}

TEST_F(AreaPanels, TheSpriteServicePicturesTheCurrentSchool) {
    auto savegame = PreparedSavegame().TutorialsDone().InSecondSchool();
    // A prestige level of 3 gives tier 3 now and tier 4 after the next prestige. The first school
    // is given no level here and starts from tier 1.
    savegame.Data().ProgressSavegame.PrestigeLevel[SchoolGlossary::SecondSchool] = 3;
    StartLevel(savegame.ToJson());
    const auto& sprites = Get<ISpriteService>();
    // Each school as it is, and as its next prestige makes it.
    EXPECT_EQ(sprites.GetSchoolThumbnail(SchoolGlossary::SecondSchool), "model:coast-school tier=3");
    EXPECT_EQ(sprites.GetSchoolThumbnailPrestige(SchoolGlossary::SecondSchool), "model:coast-school tier=4");
    EXPECT_EQ(sprites.GetSchoolThumbnail(SchoolGlossary::FirstSchool), "model:town-school tier=1");
    EXPECT_EQ(sprites.GetSchoolThumbnailPrestige(SchoolGlossary::FirstSchool), "model:town-school tier=2");
    EXPECT_EQ(sprites.GetPremiumTeacherBySubject(StudentStatKind::Biology), "model:biology-room");
    EXPECT_EQ(sprites.GetPremiumTeacherBySubject(StudentStatKind::Music), "model:languages-room");
    EXPECT_TRUE(sprites.GetItemIcon(AreaItemVisualType::TeacherDesk).starts_with("model:computing-teacher-desk"));
    EXPECT_THROW(sprites.GetAreaBuildPreview(AreaId("school-002-wc-1")), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace homeroom
