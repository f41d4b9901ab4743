/*
 * Walks agents over small hand-made floors and checks where they may stand, which way they go and
 * when they arrive. A Mesh answers position and path queries, an Agent follows a path calculated
 * from where it stands, and a Crowd keeps its agents apart. Each frame advances the agents first
 * and the crowd after them. Expected values follow from the floor plan in TwoRooms, so moving a
 * wall or the desk there changes the numbers in most tests that use it.
 */
#include <array>
#include <memory>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/nav/agent.h"

namespace homeroom::nav {
namespace {

constexpr float FrameSeconds = 1.0F / 60;

/// Two rooms that meet at x = 0, parted by a thin wall with a 0.8 m door at z = 3, and a yard that nothing leads to.
Mesh TwoRooms() {
    // Each footprint is a center and a full size in x and z. The wall pieces end at z = 2.6 and
    // begin again at z = 3.4, which leaves the 0.8 m door. The third obstacle is the desk, from x
    // = -3.5 to -2.5 and z = -2.5 to -1.5.
    return Mesh({.Walkable = {{{-3, 0}, {6, 8}}, {{3, 0}, {6, 8}}, {{10, 0}, {3, 3}}},
                 .Obstacles = {{{0, -0.7F}, {0.05F, 6.6F}}, {{0, 3.7F}, {0.05F, 0.6F}}, {{-3, -2}, {1, 1}}},
                 .FloorHeight = 0.25F});
}

TEST(NavMesh, SamplesTheNearestPointOnTheGround) {
    // The point hangs far above the floor, yet a range of 0 finds it: range counts along the
    // ground, and the height comes from the mesh.
    const Mesh mesh = TwoRooms();
    EXPECT_EQ(mesh.SamplePosition({2, 5, 1}, 0), Vector3(2, 0.25F, 1));

    // The desk ends at x = -2.5, but the nearest ground is expected around -2.3, because the mesh
    // keeps a margin from obstacles.
    const auto besideTheDesk = mesh.SamplePosition({-2.6F, 0, -2}, 0.4F);
    ASSERT_TRUE(besideTheDesk);
    EXPECT_NEAR(besideTheDesk->x, -2.3F, 0.1F);

    EXPECT_FALSE(mesh.SamplePosition({-3, 0, -2}, 0.4F)) << "the middle of the desk";
    EXPECT_FALSE(mesh.SamplePosition({-6.6F, 0, -4.6F}, 1)) << "within 1 on each axis, but not in a straight line";
}

TEST(NavMesh, TurnsFootprintsAsNodesTurn) {
    const Mesh mesh({.Walkable = {{{0, 0}, {10, 2}, 30}}});
    const Quaternion yaw = glm::angleAxis(glm::radians(30.0F), Vector3(0, 1, 0));
    EXPECT_TRUE(mesh.SamplePosition(yaw * Vector3(4, 0, 0), 0));
    // Turned the wrong way, the point lies 60 degrees off the strip's axis, 4 * sin 60 = 3.46 from
    // it. That is 2.46 beyond the edge, out of the range of 1.
    EXPECT_FALSE(mesh.SamplePosition(glm::inverse(yaw) * Vector3(4, 0, 0), 1));
}

TEST(NavMesh, PathsLeadThroughTheDoorAndAllTheWayOrNotAtAll) {
    const Mesh mesh = TwoRooms();
    Path path;
    ASSERT_TRUE(mesh.CalculatePath({-1, 0, -3}, {1, 0, -3}, path));
    EXPECT_TRUE(std::ranges::any_of(path.Corners, [](Vector3 corner) { return corner.z > 2.6F; }));
    // By the middle of the door each half is sqrt(1 + 36) = 6.08 long, about 12.2 together,
    // against 2 straight through the wall.
    EXPECT_NEAR(path.Length(), 12.2F, 0.6F);

    EXPECT_FALSE(mesh.CalculatePath({-1, 0, -3}, {10, 0, 0}, path)) << "the yard";
    // The path still held the corners of the successful query, so a failed one must clear them.
    EXPECT_TRUE(path.Corners.empty());
    EXPECT_FALSE(mesh.CalculatePath({-1, 0, -3}, {-3, 0, -2}, path)) << "inside the desk";
}

TEST(NavMesh, LeavesOutPocketsThatNobodyCouldReach) {
    // The obstacle blocks the strip's full width from x = 2.8 to 3.0 and cuts off its last meter.
    // A point in that end is answered with ground on the larger side.
    const Mesh mesh({.Walkable = {{{0, 0}, {8, 1}}}, .Obstacles = {{{2.9F, 0}, {0.2F, 1}}}});
    EXPECT_LT(mesh.SamplePosition({3.5F, 0, 0}, 2)->x, 2.8F);
    EXPECT_THROW(Mesh({.Walkable = {{{0, 0}, {2, 2}}}, .Obstacles = {{{0, 0}, {2, 2}}}}), ArgumentException);
    EXPECT_THROW(Mesh(Geometry{}), ArgumentException);
}

TEST(NavAgent, WalksAtItsSpeedAndCanTurnRoundAnywhere) {
    const Mesh mesh = TwoRooms();
    Agent agent(mesh);
    agent.Speed = 2;
    ASSERT_TRUE(agent.Warp({-1, 0, -3}, 1));
    Path path;
    ASSERT_TRUE(agent.CalculatePath({1, 0, -3}, path));
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), path.Length());

    int frames = 0;
    for (Path back; agent.HasPath() && frames < 1000; ++frames) {
        EXPECT_NEAR(glm::length(agent.Velocity()), 2, 1e-4);
        agent.Advance(FrameSeconds);
        // Planning back must work from every point on the way, so the walk may not stray to where
        // the mesh has no ground.
        ASSERT_TRUE(agent.CalculatePath({-1, 0, -3}, back));
    }
    EXPECT_NEAR(frames * FrameSeconds, path.Length() / 2, FrameSeconds);
    EXPECT_EQ(agent.Position(), Vector3(1, 0.25F, -3));
    EXPECT_EQ(agent.Velocity(), Vector3(0));
    EXPECT_LT((agent.Rotation() * Vector3(0, 0, 1)).z, -0.95F);
}

TEST(NavAgent, StoppingKeepsThePathAndAFailedWarpChangesNothing) {
    const Mesh mesh = TwoRooms();
    Agent agent(mesh);
    agent.Warp({1, 0, 0}, 1);
    Path path;
    agent.CalculatePath({5, 0, 0}, path);
    agent.SetPath(path);

    agent.IsStopped = true;
    agent.Advance(1);
    EXPECT_FALSE(agent.Warp({100, 0, 0}, 1));
    EXPECT_EQ(agent.Velocity(), Vector3(0));

    agent.IsStopped = false;
    agent.Advance(1);
    // One second's walk from x = 1. It would be 3 if the stopped second had counted.
    EXPECT_NEAR(agent.Position().x, 2, 1e-4);
    EXPECT_FALSE(agent.SetPath(path)) << "it no longer starts here";
    EXPECT_TRUE(agent.Warp({3, 0, 0}, 1));
    EXPECT_FALSE(agent.HasPath());
}

/// How everybody's walks went.
struct Walks {
    float Seconds = 0;
    /// How far each one stood from its place as it arrived.
    std::vector<float> Shortfalls;
};

/// Walks everybody to their place, each frame that long, those held up content with `crowdedReach`.
Walks WalkAll(Crowd& crowd, std::span<Agent* const> agents, std::span<const Vector3> places,
              float frameSeconds = FrameSeconds, float crowdedReach = Agent::CrowdedReach) {
    Path path;
    for (size_t index = 0; index < agents.size(); ++index) {
        EXPECT_TRUE(agents[index]->CalculatePath(places[index], path));
        EXPECT_TRUE(agents[index]->SetPath(path, crowdedReach));
    }
    Walks walks;
    // Entries start at 0 and are set only on arrival, so a walker still under way at the frame
    // limit would show 0. The callers' checks on Seconds catch that case.
    walks.Shortfalls.resize(agents.size());
    for (int frames = 0; frames < 3000 && std::ranges::any_of(agents, &Agent::HasPath); ++frames) {
        for (size_t index = 0; index < agents.size(); ++index) {
            // Arrival is the frame in which Advance ends the path, so the shortfall is taken
            // before the crowd can move the agent again.
            const bool wasWalking = agents[index]->HasPath();
            agents[index]->Advance(frameSeconds);
            if (wasWalking && !agents[index]->HasPath()) {
                walks.Shortfalls[index] = GroundDistance(agents[index]->Position(), places[index]);
            }
        }
        crowd.Advance(frameSeconds);
        walks.Seconds += frameSeconds;
    }
    return walks;
}

TEST(NavCrowd, WalkersPassOneAnotherInADoorwayAndStandWhereTheyWereSent) {
    const Mesh mesh = TwoRooms();
    Crowd crowd(mesh);
    Agent east(mesh, crowd);
    Agent west(mesh, crowd);
    ASSERT_TRUE(east.Warp({-2, 0, 3}, 1));
    ASSERT_TRUE(west.Warp({2, 0, 3}, 1));
    EXPECT_EQ(crowd.Count(), 2);

    const std::array places{Vector3(2, 0, 3), Vector3(-2, 0, 3)};
    const std::array agents{&east, &west};
    // They meet head-on, since both walk along z = 3 through a door 0.8 m wide.
    EXPECT_LT(WalkAll(crowd, agents, places).Seconds, 12);
    EXPECT_LT(glm::distance(east.Position(), Vector3(2, 0.25F, 3)), 0.05F);
    EXPECT_LT(glm::distance(west.Position(), Vector3(-2, 0.25F, 3)), 0.05F);
}

/// Five who start inside each other, all sent to one spot.
struct FiveForOneSpot {
    static constexpr Vector3 Spot{-2, 0.25F, 0};

    FiveForOneSpot() {
        for (int index = 0; index < 5; ++index) {
            Owners.push_back(std::make_unique<Agent>(Mesh, Crowd));
            Agents.push_back(Owners.back().get());
            EXPECT_TRUE(Agents.back()->Warp({-5.0F + static_cast<float>(index) * 0.1F, 0, -3}, 1));
        }
    }

    Walks Walk(float frameSeconds = FrameSeconds, float crowdedReach = Agent::CrowdedReach) {
        const std::vector places(Agents.size(), Spot);
        return WalkAll(Crowd, Agents, places, frameSeconds, crowdedReach);
    }

    // Declaration order matters: Crowd is built from Mesh, and Owners is destroyed before Crowd,
    // which its agents leave as they end.
    const nav::Mesh Mesh = TwoRooms();
    nav::Crowd Crowd{Mesh};
    std::vector<std::unique_ptr<Agent>> Owners;
    std::vector<Agent*> Agents;
};

TEST(NavCrowd, ThoseSentToOneSpotStandApartAroundIt) {
    FiveForOneSpot five;
    const Walks walks = five.Walk();
    EXPECT_LT(walks.Seconds, 10);
    EXPECT_GT(std::ranges::max(walks.Shortfalls), 0.3F) << "those held up settle for near enough";

    float nearest = 100;
    for (size_t first = 0; first < five.Agents.size(); ++first) {
        EXPECT_LT(glm::distance(five.Agents[first]->Position(), five.Spot), 1.2F);
        for (size_t second = first + 1; second < five.Agents.size(); ++second) {
            nearest = std::min(nearest, glm::distance(five.Agents[first]->Position(), five.Agents[second]->Position()));
        }
    }
    // They started 0.1 apart, so the crowd must have spread them.
    EXPECT_GT(nearest, 0.3F);
    // Agents still holds the pointer to this one, so nobody may walk after this.
    five.Owners.pop_back();
    EXPECT_EQ(five.Crowd.Count(), 4) << "an agent leaves its crowd with its end";
}

TEST(NavCrowd, ThoseToldToComeNearerDo) {
    // The closer reach is paid for in time: 15 s are allowed here instead of 10.
    const Walks walks = FiveForOneSpot().Walk(FrameSeconds, 0.3F);
    EXPECT_LT(walks.Seconds, 15);
    EXPECT_LE(std::ranges::max(walks.Shortfalls), 0.3F);
}

TEST(NavCrowd, ASpedUpGameTakesAsLongInItsOwnTime) {
    const float inTime = FiveForOneSpot().Walk().Seconds;
    const float fourTimesAsFast = FiveForOneSpot().Walk(4 * FrameSeconds).Seconds;
    // Seconds sums game time, so frames of 1/15 s need a quarter as many steps for the same total.
    EXPECT_NEAR(fourTimesAsFast, inTime, 0.5F);
}

}  // namespace
}  // namespace homeroom::nav
