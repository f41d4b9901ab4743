/*
 * Checks the rules of areas on a running level, from building, upgrades, coverings, litter and
 * lessons to how signs and previews are drawn and tapped. Tests call the models directly where the
 * rule itself matters, and go through the camera and taps where the screen does. Some write into
 * the persistence or the savegame to reach a state without playing up to it. Errors that are meant
 * to be logged are announced before the step that causes them, because an unannounced one fails
 * the test.
 */
#include <gmock/gmock.h>

#include "core/lifetime/disposer.h"
#include "core/views/view_pool.h"
#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/buses/bus_model.h"
#include "game/areas/cafeteria/cafeteria_model.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/decorations/decorated_area_facade.h"
#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/staff_panels/facility_staff_card_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/stats/stats_area_model.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/areas/trash/trash_item_controller.h"
#include "game/areas/trash/trash_view.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/areas/wc/wc_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/students_repository.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/schools/school_config.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "support/pictures.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/localization/localization_service.h"

namespace homeroom {
namespace {

using namespace AreaGlossary;
using enum ConstructionStatus;
using testing::ElementsAre;

constexpr double SchoolDaySeconds = 420;

class Areas : public PlayTest {
protected:
    static PreparedSavegame RichSchool() { return PreparedSavegame().TutorialsDone().Rich().WithReputation(300); }

    IConstructableAreaModel& Construction(AreaId id) { return Get<IConstructableAreaModelRepository>().ById(id); }
    IUpgradeableAreaItemModel& Item(int number, AreaId area) {
        return *Get<IUpgradeableAreaModelPool>().UpgradeableAreaById(area).ItemById({number, area});
    }
    // Counts the points open for use, which is 0 for an area that is not built and can grow with
    // an upgrade.
    int FreePoints(AreaId id) {
        return Get<IInteractableAreaModelPool>().InteractableAreaById(id).InteractionPointPool().GetInteractableCount();
    }
    // Looks beneath the area's own node, so a covering in another room does not count. It asks
    // whether the node is there, not whether it is active.
    bool Shows(AreaId id, std::string_view node) {
        return static_cast<bool>(Get<SchoolAreasView>().Root().Find(id.Value()).Find(node));
    }
    // Puts a piece of litter down by hand: the model is made first, the controller ties it to a
    // pooled view, and then the janitors' model learns of it. Both factories work from the
    // innermost scope, so a level must be running. The returned reference does not own the piece.
    ITrashItemModel& DropLitter(Vector3 position) {
        di::Container& level = Engine().InnermostScope();
        IDisposer& scope = Get<IDisposer>();
        const auto piece = di::Factory<TrashItemModel, Vector3, IDisposer&>(level).Create(position, scope);
        di::Factory<TrashItemController, TrashView&, ITrashItemModel&, IDisposer&>(level).Create(
            Get<IViewPool<TrashView>>().Spawn(scope), *piece, scope);
        Get<IJanitorsTrashModel>().AddTrash(piece);
        return *piece;
    }
};

// Compares sources that are kept apart: the item table, the level layouts and the school
// configuration. An item added to the table or the layout alone shows up here, with its area named
// by the trace.
TEST_F(Areas, TablesLayoutsAndCoveringsOfBothSchoolsAgree) {
    StartLevel();
    const auto& table = Get<IUpgradeableAreaItemData>();
    for (const SchoolId school : SchoolGlossary::All) {
        const LevelLayout level = LoadLevelLayout(school, 1);
        for (const auto& description : Get<SchoolCollectionConfig>().SchoolById(school).Areas.AreaDescriptions) {
            const AreaLayout& area = level.Area(description.AreaId);
            SCOPED_TRACE(area.Id.ToString());
            EXPECT_EQ(table.GetItemsByArea(area.Id).size(), area.Items.size());
            for (const AreaItemId id : table.GetItemsByArea(area.Id)) {
                // The look of the last stage must be within reach: if the stages begin at levels
                // 1, 25 and 50, the table has to allow at least level 50.
                EXPECT_GE(table.GetMaxLevel(id), area.Item(id.ItemId).StageLevels.back());
                // A missing term is logged, which fails the test.
                Get<ILocalizationService>().GetTranslation(table.GetNameLocaKey(id, 1));
                Get<ILocalizationService>().GetTranslation(table.GetDescriptionLocaKey(id, 1));
            }
            if (const auto& coverings = description.DecoratedDescription) {
                EXPECT_TRUE(Get<DecorationsConfig>().Find(coverings->DefaultFloorId));
                EXPECT_TRUE(Get<DecorationsConfig>().Find(coverings->DefaultWallsId));
            }
        }
    }
}

TEST_F(Areas, AClassroomGoesFromASiteToACountedRoom) {
    StartLevel(RichSchool().WithClassrooms(2).ToJson());
    EXPECT_FALSE(Construction(Classroom4).CanStartConstruction().Value()) << "the one before is missing";
    const double cash = Cash();
    Construction(Classroom3).StartConstruction();
    EXPECT_EQ(Cash(), cash - Construction(Classroom3).Requirements().CashCost);

    RestartLevel(60);
    // Fetched after the restart, as a reference from before it would belong to the level that has
    // ended.
    IConstructableAreaModel& room = Construction(Classroom3);
    // The full construction time. About 60 seconds of it have passed already, so being away for
    // all of it again is more than enough; the two frames after that let the status follow.
    const double wait = static_cast<double>(room.Requirements().ConstructionSeconds);
    EXPECT_NEAR(room.RemainingConstructionSeconds().Value(), wait - 60, 5);
    EXPECT_EQ(room.ConstructionState().Value(), UnderConstruction);
    Away(wait);
    RunFrames(2);
    ASSERT_EQ(room.ConstructionState().Value(), CanInaugurate);

    const double gems = Gems();
    room.FinishConstructionForGems();
    EXPECT_EQ(Gems(), gems) << "there was no wait left to pay for";

    // Listened for before the inauguration, which sends the request to open the decoration panel
    // while it runs.
    AreaId decorated;
    Get<IDecoratedAreaPanelTrigger>()
        .OpenDecoratedAreaPanel()
        .Subscribe([&](const DecoratedAreaPanelDto& request) { decorated = request.AreaId; })
        .AddTo(_subscriptions);
    room.InaugurateConstruction();
    EXPECT_EQ(decorated, Classroom3);
    EXPECT_TRUE(Get<SchoolAreasView>().GetAreaView(Classroom3).IsBuilt());
    EXPECT_TRUE(Get<IStatsAreaModelPool>().Contains(Classroom3));
    // The room is open but has no teacher, so the count stays at 2. Writing HasStaffAssigned into
    // the persistence takes the place of assigning one, and the count follows to 3.
    EXPECT_EQ(Get<IClassroomCountModel>().ClassroomCount().Value(), ClassroomCount::Count2);

    Get<IConstructableAreaPersistenceRepository>()
        .ByIdOrCreate(Classroom3)
        .ConstructionState.SetValue(HasStaffAssigned);
    EXPECT_EQ(Get<IClassroomCountModel>().ClassroomCount().Value(), ClassroomCount::Count3);
}

TEST_F(Areas, EveryWatchedAdvertShortensTheWaitAndTheFourthStartsACooldown) {
    // The sixth classroom takes longer to build than four adverts skip.
    StartLevel(RichSchool().WithClassrooms(5).ToJson());
    EXPECT_FALSE(Construction(Hallway1).IsFunctional().Value());
    IConstructableAreaModel& room = Construction(Classroom6);
    room.StartConstruction();
    for (int advert = 0; advert < 4; ++advert) {
        EXPECT_TRUE(room.IsActiveSkipSomeConstructionTime().Value());
        const double before = room.RemainingConstructionSeconds().Value();
        room.SkipSomeTimeFromConstruction();
        Away(1);
        // The seconds spent here come off the remaining time as well, about 6 in a round, and the
        // tolerance of 10 has room for them. From 9000, one round must end near 7200.
        Wait(5.1);
        EXPECT_NEAR(room.RemainingConstructionSeconds().Value(), before - 1800, 10);
    }
    EXPECT_FALSE(room.IsActiveSkipSomeConstructionTime().Value());
    EXPECT_FALSE(room.IsShowingSkipSomeConstructionTime().Value());
    EXPECT_NEAR(room.RemainingSkipBuildTimeCooldownSeconds().Value(), 3600, 10);

    // Read before paying, since afterwards there is no wait left to put a price on.
    const double gemsLeft = Gems() - room.FinishConstructionGemsCost().Value();
    room.FinishConstructionForGems();
    RunFrames(2);
    EXPECT_EQ(Gems(), gemsLeft);
    EXPECT_EQ(room.ConstructionState().Value(), CanInaugurate);
}

TEST_F(Areas, AnUpgradeIsPaidForOpensPointsAndIsKept) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const double price = Get<IUpgradeableAreaItemData>().GetCost({1, WC1}, 2);
    // One short of the price is refused with an error; the exact price is accepted and leaves
    // nothing. The upgrade opens a second point, so the count goes from 1 to 2.
    Get<ICheatCashPersistence>().SetCash(price - 1);
    ExpectError("Failed: IsAffordable.Value");
    Item(1, WC1).Upgrade();
    EXPECT_EQ(FreePoints(WC1), 1);

    Get<ICheatCashPersistence>().SetCash(price);
    Item(1, WC1).Upgrade();
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(FreePoints(WC1), 2);
    EXPECT_EQ(FreePoints(Hallway1), 0) << "it is not built";

    Tap("classroom-1");
    EXPECT_EQ(Get<IUpgradeableAreaSelectionModel>().SelectedItem().Value(), &Item(1, Classroom1));

    RestartLevel();
    EXPECT_EQ(Item(1, WC1).CurrentLevel().Value(), 2);
}

TEST_F(Areas, WhatCannotBePaidForIsNeitherBuiltNorHired) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Get<ICheatCashPersistence>().SetCash(0);
    ExpectError("CanStartConstruction.Value");
    Construction(Classroom2).StartConstruction();
    EXPECT_EQ(Construction(Classroom2).ConstructionState().Value(), NotConstructed);

    const Guid janitor = Get<FacilitiesConfig>().Janitors[0].Id;
    // The card's model is made on its own, without a panel around it. Its refusal must leave the
    // card, the repository and the cash untouched; a janitor without an entry in the repository is
    // not hired.
    const auto card = di::Factory<FacilityStaffCardModel, Guid, IDisposer&>(Engine().InnermostScope())
                          .Create(janitor, Get<IDisposer>());
    ExpectError("_canBuy.Value");
    card->Upgrade();
    EXPECT_FALSE(card->IsHired().Value());
    EXPECT_FALSE(Get<IFacilityStaffPersistenceRepository>().Find(janitor));
    EXPECT_EQ(Cash(), 0);
}

TEST_F(Areas, StoredLevelsAndCoveringsThatNoLongerExistAreReplaced) {
    auto savegame = RichSchool();
    // Neither the level nor the floor exists, so both are written into the savegame before
    // loading. The level is brought down to the highest there is, and the floor gives way to
    // floor-oak. The walls are not complained about and are drawn beside it.
    savegame.School().UpgradeableAreasSavegame.ActiveAreas[Classroom1].Items[1].CurrentLevel = 999;
    savegame.School().DecoratedAreaCollectionSavegame.DecoratedAreas[Classroom1] = {.Floor = 7, .Walls = 202};
    ExpectError("has no level 999");
    ExpectError("no Floor covering 7");
    StartLevel(savegame.ToJson());

    EXPECT_TRUE(Item(1, Classroom1).IsMaxLevel().Value());
    EXPECT_TRUE(Shows(Classroom1, "floor-oak"));
    EXPECT_TRUE(Shows(Classroom1, "walls-mint"));
}

TEST_F(Areas, ACoveringIsBoughtOnceForAllAreas) {
    StartLevel(RichSchool().ToJson());
    auto& coverings = Get<IDecoratedAreaFacade>();
    const DecorationComponentId confetti(118);
    EXPECT_FALSE(coverings.CanSelect(WC1, confetti).Value());

    const double gemsLeft = Gems() - coverings.Price(confetti);
    // Of the two purchases the second is refused: a covering that is owned cannot be bought again,
    // and the gems go down by a single price.
    ExpectError("CanBuy.Value");
    coverings.Buy(confetti);
    coverings.Buy(confetti);
    EXPECT_EQ(Gems(), gemsLeft);

    coverings.SelectDecoration(Classroom1, confetti);
    EXPECT_TRUE(Shows(Classroom1, "floor-confetti"));
    // A covering is owned for the whole school but selected for one area. The classroom wears it
    // already and cannot select it again; the wc still can.
    EXPECT_FALSE(coverings.CanSelect(Classroom1, confetti).Value());
    EXPECT_TRUE(coverings.CanSelect(WC1, confetti).Value());
}

TEST_F(Areas, TheCafeteriaAndTheWcRationTheirPlaces) {
    StartLevel(RichSchool().WithClassrooms(2).ToJson());
    const auto& students = Get<IStudentsRepository>().VisibleStudents();
    Until([&] { return students.Count() == 18; });
    // Offers every visible student to the facility and counts the acceptances. This changes the
    // facility: those admitted keep their places, so a second call reports newcomers alone.
    const auto admitted = [&](auto& facility) {
        return std::ranges::count_if(students,
                                     [&](const auto& student) { return facility.Register(student->EntityId); });
    };

    EXPECT_EQ(admitted(Get<ICafeteriaModel>()), 12);
    Item(7, Cafeteria1).Upgrade();
    Item(8, Cafeteria1).Upgrade();
    // All 18 are offered again. The 12 from before are turned away, and the two upgrades have made
    // room for the remaining 6.
    EXPECT_EQ(admitted(Get<ICafeteriaModel>()), 6) << "nobody eats twice";
    EXPECT_EQ(admitted(Get<IWcModel>()), 6);

    const auto servingPoints = [&] {
        return Get<ICafeteriaModel>().InteractionOfType(CafeteriaInteractionPointType::Order);
    };
    const size_t open = servingPoints().size();
    // Creating the entry is what hires the cook, and one more cook opens one more serving point.
    Get<IFacilityStaffPersistenceRepository>().ByIdOrCreate(Get<FacilitiesConfig>().Cooks.back().Id);
    EXPECT_EQ(servingPoints().size(), open + 1);
}

TEST_F(Areas, ALessonTeachesThoseWhoAreThereAndTheBusComesTwice) {
    StartLevel(RichSchool().ToJson());
    IBusModel& bus = *Get<IBusModelPool>().Buses().front();
    int arrivals = 0;
    bus.BusArrivedTrigger().Subscribe([&] { ++arrivals; }).AddTo(_subscriptions);

    const auto& lesson = Get<IAreaAttendanceModelPool>().AreaAttendanceById(Classroom1);
    Until([&] { return lesson.IsPeriodActive().Value() && lesson.ManagedStudentsCount().Value() == 9; }, 60);
    const IStudentStatModel& stats = lesson.StudentsManaged()[0]->StudentStat;
    const float before = stats.GetStatByKind(StudentStatKind::Literature).Value();
    // Applied by hand instead of waiting for it to happen in the lesson, so the stat can be
    // compared directly before and after.
    Get<IStatsAreaModelPool>().StatsAreaById(Classroom1).ApplyStats();
    EXPECT_GT(stats.GetStatByKind(StudentStatKind::Literature).Value(), before);

    Until([&] { return bus.BusStateTrigger().Value() == BusState::GoHome; }, SchoolDaySeconds);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(lesson.ManagedStudentsCount().Value(), 0);
    EXPECT_EQ(Get<IBusModelPool>().Buses().back()->BusStateTrigger().Value(), BusState::Null) << "it is not bought";
}

TEST_F(Areas, TheHallwayPaysForALockerEvenIfItsUserHasADeskAlready) {
    StartLevel(RichSchool().ToJson());
    Until([&] { return !Get<IStudentsRepository>().VisibleStudents().IsEmpty(); });
    Get<IConstructableAreaPersistenceRepository>().ByIdOrCreate(Hallway1).ConstructionState.SetValue(IsConstructed);
    const StudentEntity& student = *Get<IStudentsRepository>().VisibleStudents()[0];
    const auto takePointIn = [&](AreaId id) {
        auto& points = Get<IInteractableAreaModelPool>().InteractableAreaById(id).InteractionPointPool();
        student.Character.Occupy(*points.GetFirstInteractablePoint());
    };
    // The student holds a locker and is in the hallway before the state changes, so that the
    // change finds both already set.
    takePointIn(Hallway1);
    student.Character.SetInArea(Hallway1);
    student.Character.SetState(CharacterState::CanBeManaged);
    // A live view of the stat rather than a number: Value() read later shows the changes made
    // since. Happiness is then brought to zero, so that its final value is the gain itself.
    const auto happiness = student.StudentStat.GetStatByKind(StudentStatKind::Happiness);
    student.StudentStat.ModifyStatBy(StudentStatKind::Happiness, -happiness.Value());

    // The desk is taken while the visit to the hallway still lasts, and walking off ends that
    // visit. The pay must come from the visit, not from the place the student holds when it ends.
    takePointIn(Classroom1);
    student.Character.SetState(CharacterState::Walking);
    const auto gainOf = [&](int item) { return Item(item, Hallway1).GetStatGainsPerTick().begin()->second; };
    constexpr int Lockers = 1;
    constexpr int Entrance = 7;
    EXPECT_FLOAT_EQ(happiness.Value(), gainOf(Lockers) + gainOf(Entrance));
}

TEST_F(Areas, ThePlayerCleansOnePieceOfLitterAtATime) {
    StartLevel(RichSchool().WithClassrooms(6).ToJson());
    Until([&] { return Report().Trash == 2; }, 90);
    // A copy, so that the indexes below keep meaning the same pieces when the active list changes.
    const auto pieces = Get<IJanitorsTrashModel>().ActiveTrashLocations().Snapshot();
    int cleaned = 0;
    Get<ITrashTrigger>().TrashCleanedByThePlayer().Subscribe([&] { ++cleaned; }).AddTo(_subscriptions);

    Get<IGameCameraController>().InitializeAt(pieces[0]->Position());
    RunFrames();
    Tap(Get<scene::Camera>().WorldToScreen(pieces[0]->Position()));
    EXPECT_TRUE(pieces[0]->IsCleanedByUser().Value());
    // While the player is busy with one piece the other refuses. Once the cleaning time has
    // passed, the same call succeeds.
    EXPECT_FALSE(pieces[1]->StartCleaning(Guid::Empty()));

    Wait(Get<FacilitiesConfig>().TimeItTakesToCleanOnClick + 0.1);
    EXPECT_EQ(cleaned, 1);
    EXPECT_TRUE(pieces[1]->StartCleaning(Guid::Empty()));
}

TEST_F(Areas, LitterSpoilsTheMoodOncePerVisitUntilItsCleaningBegins) {
    StartLevel(RichSchool().ToJson());
    const auto& lesson = Get<IAreaAttendanceModelPool>().AreaAttendanceById(Classroom1);
    Until([&] { return lesson.IsPeriodActive().Value() && lesson.ManagedStudentsCount().Value() == 9; }, 60);
    const StudentEntity& student = *Get<IStudentsRepository>().VisibleStudents()[0];
    const auto happiness = student.StudentStat.GetStatByKind(StudentStatKind::Happiness);
    // One decrease, although two pieces lie at the desk and several frames pass. From a happiness
    // of 50 and a decrease of 5 that is 45; counting the second piece, or the first one again,
    // would give 40.
    const float expected = happiness.Value() - Get<FacilitiesConfig>().AmountOfHappinessDecrease;

    const Vector3 desk = student.Character.Position().value();
    DropLitter(desk);
    // Its cleaning starts before a frame has run, so this piece gets no chance to spoil the mood.
    DropLitter(desk).StartCleaning(Guid::Empty());
    RunFrames(6);
    EXPECT_NEAR(happiness.Value(), expected, 1);
}

TEST_F(Areas, JanitorsShareOutTheLitterAndCleanIt) {
    StartLevel(RichSchool().FullyBuilt().ToJson());
    const auto& students = Get<IStudentsRepository>().VisibleStudents();
    Until([&] { return !students.IsEmpty(); });
    auto& litter = Get<IJanitorsTrashModel>();
    std::vector<Guid> cleaners;
    Get<ITrashTrigger>()
        .TrashCleanedByJanitor()
        .Subscribe([&](Guid id) { cleaners.push_back(id); })
        .AddTo(_subscriptions);

    const auto janitors = Get<FacilitiesConfig>().JanitorsIds();
    const auto& regions = Get<LevelLayout>().Litter.Regions;
    DropLitter(regions.front().Center());
    DropLitter(regions.back().Center());
    const auto first = litter.RequestClosestTrash(janitors[0]);
    // A piece given to one janitor is reserved: the second gets the other one, the first gets the
    // same one when asking again, and the third goes without.
    const auto second = litter.RequestClosestTrash(janitors[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(litter.RequestClosestTrash(janitors[0]), first);
    EXPECT_FALSE(litter.RequestClosestTrash(janitors[2]));

    Until([&] { return first->CleaningProgress().Value() >= 1 && second->CleaningProgress().Value() >= 1; }, 90);
    // A superset is enough, since more litter may fall and be cleaned in the meantime.
    EXPECT_THAT(cleaners, testing::IsSupersetOf({janitors[0], janitors[1]}));
}

TEST_F(Areas, ATapOnWhatARoomDrawsOpensThatRoomAndThePlotBehindOnlyWhereNothingOfItIsDrawn) {
    // A classroom without a teacher in front of a plot that is not built yet.
    PreparedSavegame school = RichSchool().WithClassrooms(2);
    // This status means built but without a teacher, which is what brings up the mark for missing
    // staff.
    school.School().ConstructableAreaSavegamePool.ConstructableAreas[Classroom3].ConstructionStatus = IsConstructed;
    StartLevel(school.ToJson());
    // Keeps the scene still, so that the points worked out from it stay right until they are
    // tapped.
    StopClock();
    const scene::Node room = Get<SchoolAreasView>().Root().Find(Classroom3.Value());
    const Vector3 at = room.Position();
    const float upperWall = room.Bounds().Max.y * 0.85F;
    const Vector3 mark = *Get<SchoolAreasView>().GetAreaView(Classroom3).StaffMissingAnchor();
    // The mark is a bubble whose tail ends at its anchor.
    constexpr Vector2 IntoTheMark{0, -30};

    // A place in the world and the area that a tap there must open. Offset is added in screen
    // units, after the point has been projected.
    struct Case {
        std::string_view What;
        Vector3 Point;
        Vector2 Offset{0};
        AreaId Opens;
    };
    for (const auto& [what, point, offset, opens] : {
             Case{"the upper back wall", at + Vector3(0, upperWall, -3.8F), {}, Classroom3},
             Case{"the upper side wall", at + Vector3(-4.8F, upperWall, 1), {}, Classroom3},
             Case{"the mark", mark, IntoTheMark, Classroom3},
             Case{"the plot behind", Get<SchoolAreasView>().GetAreaView(Classroom5).Position(), {}, Classroom5},
         }) {
        SCOPED_TRACE(what);
        Get<IGameCameraController>().InitializeAt(at + Vector3(-4, 0, 0));
        RunFrames(2);
        Tap(Get<scene::Camera>().WorldToScreen(point) + offset);
        RunFrames(2);
        // A plot opens the build panel and a built room becomes the selected area, so the two
        // outcomes are checked in different ways.
        if (opens == Classroom5) {
            EXPECT_TRUE(IsOpen("ConstructableAreaPanelView"));
        } else {
            EXPECT_FALSE(IsOpen("ConstructableAreaPanelView"));
            const IUpgradeableAreaModel* selected = Get<IUpgradeableAreaSelectionModel>().SelectedArea().Value();
            EXPECT_EQ(selected ? selected->Id().Value() : "nothing", opens.Value());
        }
        // Without an open panel there is no closeButton to wait for. Otherwise the next case
        // begins once the panel is gone, so that it cannot catch the tap.
        if (Report().Panels.empty()) continue;
        TapWhenReady("closeButton");
        Until([this] { return Report().Panels.empty(); });
    }
}

TEST_F(Areas, ATapOnAnyPartOfASignOpensWhatTheSignIsForAndNotTheRoomBehind) {
    // Too poor to build, so that the signs show the reputation they ask for beneath their names. Zoomed out, they
    // stand over the rooms around them.
    StartLevel(PreparedSavegame().TutorialsDone().WithClassrooms(4).ToJson());
    StopClock();
    auto& camera = Get<IGameCameraController>();
    camera.InitializeAt(Get<SchoolAreasView>().GetAreaView(Classroom5).ButtonAnchor());
    const Vector3 start = camera.CameraPivotPosition();
    const float zoomedOut = Get<scene::Camera>().OrthographicSize * 1.3F;
    // Opening a room moves the camera, which comes back before every tap.
    const auto comeBack = [&] {
        camera.InitializeAt(start);
        camera.DoOrthographicSize(zoomedOut);
        RunFrames(5);
    };
    const scene::Node areas = Get<SchoolAreasView>().Root();
    // Climbs from the node under the point to the one directly beneath the areas' root, whose name
    // is the area's id. A pick that hits nothing, or nothing within an area, gives an empty
    // string.
    const auto roomBehind = [&](Vector2 point) {
        for (scene::Node node = scene::World::Current().Pick(point); node; node = node.Parent()) {
            if (node.Parent() == areas) return node.Name();
        }
        return std::string();
    };
    std::vector<std::string> opened;
    Get<IConstructableAreaTrigger>()
        .OpenPanelTrigger()
        .Subscribe([&](AreaId id) { opened.push_back(id.ToString()); })
        .AddTo(_subscriptions);
    std::vector<std::string> selected;
    Get<IUpgradeableAreaSelectionModel>()
        .SelectedArea()
        .Changes()
        .Subscribe([&](const IUpgradeableAreaModel* area) {
            if (area) selected.push_back(area->Id().ToString());
        })
        .AddTo(_subscriptions);

    // Remembers which labels were tried over a foreign room. Points without one behind them are
    // skipped, so the loops could pass without a single tap; the last check demands that both
    // labels had their turn.
    std::set<std::string_view> overRooms;
    for (const AreaId id : {Classroom5, Hallway1}) {
        for (const std::string_view part : {"buildLabel", "requirementLabel"}) {
            for (const float along : {0.05F, 0.3F, 0.5F, 0.7F, 0.95F}) {
                comeBack();
                const Rect bounds =
                    widgets::Item(Get<ConstructableAreaViews>().GetConstructableAreaView(id), part).ScreenBounds();
                // Five points across the label at half its height: on a label that starts at 100
                // and is 200 wide, 0.3 gives 160.
                const Vector2 point{bounds.X + along * bounds.Width, bounds.Center().y};
                const std::string behind = roomBehind(point);
                if (behind.empty() || behind == id.Value()) continue;
                SCOPED_TRACE(id.ToString() + " " + std::string(part) + " over " + behind);
                overRooms.insert(part);
                Tap(point);
                RunFrames(2);
                // The sign must have opened its own area exactly once, and no room may have been
                // selected through it. Both lists are emptied for the next point.
                EXPECT_THAT(opened, ElementsAre(id.ToString()));
                EXPECT_THAT(selected, ElementsAre());
                opened.clear();
                selected.clear();
                if (Report().Panels.empty()) continue;
                TapWhenReady("closeButton");
                Until([this] { return Report().Panels.empty(); });
            }
        }
    }
    EXPECT_THAT(overRooms, ElementsAre("buildLabel", "requirementLabel")) << "no longer over a room";
}

TEST_F(Areas, EveryPartOfABuildingSitesTimerKeepsItsTapsFromTheRoomsBehind) {
    StartLevel(RichSchool().WithClassrooms(1).ToJson());
    StopClock();
    Construction(Classroom2).StartConstruction();
    Get<IGameCameraController>().InitializeAt(Get<SchoolAreasView>().GetAreaView(Classroom2).ButtonAnchor());
    const ConstructableAreaView& sign = Get<ConstructableAreaViews>().GetConstructableAreaView(Classroom2);
    // The hammer reaches out of the timer's plate, and hops and sways: each frame is looked at as it is drawn.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(3);
        for (const std::string_view part : {"timeIndicator", "buildHammer"}) {
            const Rect bounds = widgets::Item(sign, part).ScreenBounds();
            // Near the middle of each side, which a tilt leaves inside.
            for (const Vector2 at : {Vector2(0.15F, 0.5F), {0.85F, 0.5F}, {0.5F, 0.15F}, {0.5F, 0.85F}, {0.5F, 0.5F}}) {
                const Vector2 point{bounds.X + at.x * bounds.Width, bounds.Y + at.y * bounds.Height};
                // Asks the stage whether it takes the pointer instead of tapping, so nothing opens
                // between one look and the next.
                EXPECT_TRUE(Get<widgets::Stage>().TakesPointerAt(point))
                    << part << " at " << at.x << ", " << at.y << " in frame " << frame;
            }
        }
    }
}

TEST_F(Areas, TheCafeteriasTimersAreDrawnBeneathTheBoostSign) {
    StartLevel(PreparedSavegame().TutorialsDone().InSecondSchool().FullyBuilt().Rich().ToJson());
    StopClock();
    Get<IGameCameraController>().InitializeAt({11, 0, 18});
    Until("boostBuildingButton");
    const Rect sign = FindTarget("boostBuildingButton")->Bounds;
    std::vector<widgets::Item> timers = Get<widgets::Stage>().Layer(widgets::SortingLayers::Default).Children();
    std::erase_if(timers, [](const widgets::Item& item) { return item.Name() != "cookSpeedDisplay"; });
    ASSERT_FALSE(timers.empty());
    // Zoomed out, the timers reach the sign of the boost building behind them; here one lands on its middle.
    const widgets::Item& timer = timers.front();
    // A timer that still followed its place in the world would not stay where the next line puts
    // it.
    timer.StopFollowing();
    timer.SetScreenPosition(sign.Center());
    // Leaves out one height at either end and a quarter of the height above and below. A sign of
    // 200 by 40 is compared on the 120 by 20 in its middle.
    const Rect middle{sign.X + sign.Height, sign.Y + sign.Height / 4, sign.Width - 2 * sign.Height, sign.Height / 2};
    ASSERT_TRUE(timer.ScreenBounds().Overlaps(middle));

    // The same view with and without the timer: if the sign covers it, hiding it changes no pixel
    // here. The overlap is asserted first, or equal pictures would prove nothing.
    const render::Picture shown = Frame();
    timer.SetVisible(false);
    EXPECT_EQ(PixelsApart(shown, Frame(), middle, 0), 0);
}

TEST_F(Areas, ASignBeneathTheHudsTopRowsHidesRatherThanPeekBetweenItsPills) {
    StartLevel(RichSchool().WithClassrooms(2).ToJson());
    StopClock();
    const Vector3 anchor = Get<SchoolAreasView>().GetAreaView(Classroom3).ButtonAnchor();
    // Puts the sign at a height measured from the top of the screen. The anchor is centred first,
    // then the camera moves to the ground point as far beneath the middle as the sign is to rise.
    // On a screen 1000 high, 60 picks the point at 940, and the sign goes from 500 to about 60.
    const auto signAt = [&](float height) {
        auto& camera = Get<IGameCameraController>();
        camera.InitializeAt(anchor);
        RunFrames(2);
        const Vector2 middle = Get<widgets::Stage>().ScreenSize() / 2.0F;
        camera.InitializeAt(Get<scene::Camera>().ScreenToGround(middle + Vector2(0, middle.y - height)));
        RunFrames(3);
    };

    signAt(60);
    EXPECT_FALSE(Sees("History Class"));
    signAt(400);
    EXPECT_TRUE(Sees("History Class"));
}

TEST_F(Areas, WhatThePanelOffersIsPreviewedAndArrivesInAPuffOfSmoke) {
    StartLevel(RichSchool().ToJson());
    auto& selection = Get<IUpgradeableAreaSelectionModel>();
    const scene::Node bookcase = Get<SchoolAreasView>().GetAreaView(Classroom1).ItemView({8, Classroom1}).Root();
    EXPECT_FALSE(bookcase.IsActive());
    selection.SelectArea(Classroom1);
    selection.SelectItem(&Item(8, Classroom1));
    EXPECT_TRUE(bookcase.Find("Preview").IsActive());
    TapWhenReady("upgradeButton");
    RunFrames(3);
    EXPECT_FALSE(bookcase.Find("Preview"));
    EXPECT_FALSE(Get<scene::World>().Particles().empty());

    selection.SelectArea(WC1);
    const int pieces = Get<SchoolAreasView>().GetAreaView(WC1).ItemView({1, WC1}).MaxCustomPreviewLevels();
    // NextPiece is shown as long as a further piece can follow. With 3 pieces it is there at
    // levels 1 and 2 and gone at 3 and 4; the extra round checks that it does not come back.
    for (int level = 1; level <= pieces + 1; ++level) {
        EXPECT_EQ(Shows(WC1, "NextPiece"), level < pieces) << level;
        TapWhenReady("upgradeButton");
        RunFrames();
    }
    // Still there after the selection has moved to the wc, so it was bought and not merely
    // previewed.
    EXPECT_TRUE(bookcase.IsActive());
}

}  // namespace
}  // namespace homeroom
