/*
 * Checks rules that characters follow: names and looks that belong to ids, places in queues, walks
 * on a navigation mesh, bonuses and staff figures. The names and the roster share the fixture's
 * chain of repositories, in which each member is built from the one declared above it; the other
 * tests make what they need on the spot. Record() collects what an observable emits in a vector
 * that goes on growing, so a reference taken early is compared at the end.
 */
#include <set>

#include "game/characters/bonus_tree/bonus_tree.h"
#include "game/characters/bonus_tree/bonus_tree_installer.h"
#include "game/characters/names/character_names_data_pool.h"
#include "game/characters/navigation/nav_mesh_agent_wrapper.h"
#include "game/characters/queues/character_queue_view.h"
#include "game/characters/queues/queue_model.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/students/student_data.h"
#include "game/school_day/classes/class_entity.h"
#include "platform/json/content.h"
#include "platform/scene/world.h"
#include "repositories/managed_repository.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

class CharacterRules : public ScopeTest {
protected:
    DisposerRepository<ClassId> _classScopes{_disposer};
    ManagedRepository<ClassId, IClassEntity, IClassEntityRepository> _classes{_classScopes};
    StudentData _roster{{_classes}};
    CharacterNamesDataPool _names{{_roster}};
};

TEST_F(CharacterRules, NamesFollowFromTheId) {
    using enum CharacterGender;
    for (const auto& [name, gender] :
         {std::pair{"Al Bo", Male}, {"Gi Ha", Female}, {"Cy Di", Male}, {"Io Ju", Female}, {"Ed Fu", Male}}) {
        _names.Add(name, gender);
    }
    // The size of the hash picks a first name within the gender and a surname from the whole pool,
    // which is how Io gets Fu. For -7 that is 7 % 3 = 1, Cy, and 7 % 5 = 2, Di. The lowest int has
    // to be taken as 2147483648: % 3 = 2 gives Ed and % 5 = 3 gives Ju.
    const std::tuple<const char*, CharacterGender, const char*> cases[] = {
        {"00000001-0002-0003-0405-060708090a0b", Male, "Ed Fu"},
        {"00000001-0002-0003-ffff-060708090a0b", Female, "Io Fu"},
        // A hash of -7, and the one that has no positive counterpart.
        {"fffffff9-0000-0000-0000-000000000000", Male, "Cy Di"},
        {"80000000-0000-0000-0000-000000000000", Male, "Ed Ju"},
    };
    for (const auto& [id, gender, name] : cases) {
        EXPECT_EQ(_names.GenerateName(Guid::Parse(id), gender), name) << id;
    }
}

TEST_F(CharacterRules, EveryClassHasNineStudentsWithNamesOfTheirOwn) {
    // Constructing the importer is what fills the name pool; the object is not used again.
    const CharacterNamesDataImporter importer({_names});
    std::set<Guid> ids;
    std::set<std::pair<SchoolId, std::string>> names;
    for (const ClassId classId : ClassGlossary::All) {
        EXPECT_EQ(_roster.StudentsByClassId(classId).size(), 9U);
        for (const Guid id : _roster.StudentsByClassId(classId)) {
            ids.insert(id);
            // Paired with the school because a name has to be unique within one school, not across
            // them. The 108 below are 12 classes of nine.
            names.emplace(classId.SchoolId, _names.NameById(id));
        }
    }
    EXPECT_EQ(ids.size(), 108U);
    EXPECT_EQ(names.size(), 108U);

    const auto look = _roster.PersonalityById(Guid::Parse("9863d381-8972-9f49-f0c6-b7a070e73204"));
    EXPECT_EQ(look.CharacterGender, CharacterGender::Female);
    EXPECT_EQ(look.VisualVariation, 8);
    EXPECT_EQ(_roster.ClassPersistenceByStudentId(Guid::Empty()), nullptr);
}

TEST_F(CharacterRules, TicketsMoveUpAndLeaveFromTheFront) {
    QueueModel queue;
    const auto first = queue.GetQueueTicket();
    const auto second = queue.GetQueueTicket();
    const auto& places = Record(queue.GetQueueTicket()->QueueIndex());

    EXPECT_EQ(queue.TryDequeue(1), 1);
    EXPECT_EQ(Record(first->OnDequeue()).size(), 1U) << "a late subscriber hears of it too";
    EXPECT_TRUE(Record(second->OnDequeue()).empty());
    // Asks for more than are left and gets the two there are. They leave one at a time, so the
    // third ticket passes through place 0 before it gets -1, the index of a ticket that is out.
    EXPECT_EQ(queue.TryDequeue(5), 2);
    EXPECT_EQ(queue.TryDequeue(1), 0);
    EXPECT_EQ(places, (std::vector{2, 1, 0, -1}));
}

TEST_F(CharacterRules, QueueSlotsFollowTheLineRoundItsCorners) {
    // Slots lie 0.2 apart along the line: slot 7 is 1.4 along it, so 0.4 past the corner at x = 1.
    // Indices beyond either end are held at the first or last corner. The repeated corner makes a
    // segment of length zero, which must not turn a position into NaN.
    const CharacterQueueView view{.Corners = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}}};
    const std::pair<int, Vector3> cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}},    {3, {0.6F, 0, 0}},
                                             {5, {1, 0, 0}},  {7, {1, 0, 0.4F}}, {40, {1, 0, 1}}};
    for (const auto& [index, position] : cases) {
        EXPECT_LT(glm::distance(view.GetPositionInQueue(index), position), 1e-5F) << index;
    }
}

TEST_F(CharacterRules, AWalkSettlesOnceWithItsReason) {
    const nav::Mesh mesh({.Walkable = {{.Size = {10, 10}}, {.Center = {20, 0}, .Size = {4, 4}}}});
    NavMeshAgentWrapper agent(mesh);
    ASSERT_TRUE(agent.SetPosition({0, 0, 0}, 1));
    std::vector<std::string> outcomes;
    const auto walkTo = [&](Vector3 target) {
        agent.SetDestination(target, 1).Then(
            [&] { outcomes.emplace_back("arrived"); },
            [&](const NavMeshDestinationException& failure) { outcomes.emplace_back(ToString(failure.Reason)); });
    };

    // In turn: a target off the mesh, one on an island that no path leads to, one that the next
    // call replaces, and one that is reached. Each call must add exactly one outcome.
    walkTo({100, 0, 0});
    walkTo({20, 0, 0});
    walkTo({-3, 0, 0});
    walkTo({3, 0, 0});
    for (int second = 0; second < 5; ++second) {
        agent.Advance(1);
        agent.ResolveIfArrived();
    }

    EXPECT_EQ(outcomes,
              (std::vector<std::string>{"TargetNotOnMesh", "PathToTargetNotFound", "DestinationCancelled", "arrived"}));
    EXPECT_NEAR(agent.Position().x, 3, 0.01);
}

TEST_F(CharacterRules, TheHighestThresholdThatIsReachedGivesTheBonus) {
    // The pairs are out of order, so the lookup cannot stop at the first match: 100 reaches all
    // three and must get the bonus of 80. A threshold counts from its exact value, and below the
    // lowest one the lookup throws.
    const StudentStatThresholdConfig config{
        .KnowledgeBonusStatThresholds = {{.KnowledgeBonusThresholdPairs = {{0, -0.5F}, {80, 0.25F}, {40, 0}}}}};
    for (const auto& [happiness, bonus] : {std::pair{0.0F, -0.5F}, {39.9F, -0.5F}, {40.0F, 0.0F}, {100.0F, 0.25F}}) {
        EXPECT_EQ(config.GetKnowledgeBonusForStatAtValue(StudentStatKind::Happiness, happiness), bonus) << happiness;
    }
    EXPECT_THROW(config.GetKnowledgeBonusForStatAtValue(StudentStatKind::Happiness, -1), ArgumentOutOfRangeException);
}

TEST_F(CharacterRules, BonusesMultiplyAndAreTakenBackOnce) {
    InstallBonusTree(_container);
    _container.Start();
    IBonusNode& node = *Resolve<IBonusTree>().GetNode("TotalCashPerSec");
    const auto& factors = Record(node.CompleteBonusFactor());

    const rx::Disposable half = node.AddBonus(1.5);
    // Detach() leaves this bonus in force without a handle. Disposing half then takes the product
    // from 3.0 to 2.0, and disposing it again emits nothing.
    node.AddBonus(2).Detach();
    half.Dispose();
    half.Dispose();

    EXPECT_EQ(factors, (std::vector{1.0, 1.5, 3.0, 2.0}));
}

TEST_F(CharacterRules, EveryMemberOfStaffHasAFigure) {
    const auto config = json::LoadAsset<StaffConfig>("config/staff.json");
    scene::World world;
    for (const StaffTypeDto& row : config.TypeDtos) {
        EXPECT_NO_THROW(world.Root().AddChild("figure", row.View)) << row.View;
    }
    // The number appears digit for digit; converted to hexadecimal it would end in 39.
    EXPECT_EQ(TeacherSettings{.SubTypeId = 57}.Id().ToString(), "00000000-0000-0000-0000-000000000057");
}

}  // namespace
}  // namespace homeroom
