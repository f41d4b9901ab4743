/*
 * Exercises the scene tree through its node handles: poses, activity, destruction, cloning, the
 * camera and tapping. State set on a node is checked through what its descendants report, draw or
 * answer for. Destruction takes effect in a loop step, so tests that destroy nodes step the loop
 * before looking at the outcome.
 */
#include "platform/scene/world.h"

#include "support/loop_test.h"

namespace homeroom::scene {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3F;
}

class WorldTest : public LoopTest {
protected:
    Node AddTappable(std::string name, Vector3 position, Vector3 size) {
        // The node has no model, so it can be hit by a tap but draws nothing.
        const Node node = _world.Root().AddChild(std::move(name), {}, position);
        node.AddTapBox(Box::Around(Vector3(0), size));
        return node;
    }

    ModelLibrary _models{
        {{"test.json", R"({"cube": {"params": {"paint": "#FF0000"}, "parts": ["box 0 0 0 1 1 1 paint"]}})"}}};
    World _world{_models};
};

TEST_F(WorldTest, PosesComposeDownTheTreeAndSurviveAChangeOfParentOnRequest) {
    const Node room = _world.Root().AddChild("room", {}, {10, 0, 0}, 90);
    room.SetLocalScale(Vector3(2));
    const Node desk = room.AddChild("desk", "cube", {0, 0, 1});
    // The child's z of 1 is doubled by the scale, turned onto x by the yaw and added to the room's
    // 10.
    EXPECT_THAT(desk.Position(), IsNear(Vector3(12, 0, 0)));
    EXPECT_THAT(room.Bounds().Max, IsNear(Vector3(13, 2, 1)));

    desk.SetPosition({10, 0, 4});
    // The way back: 4 along z from the room is -4 along its own x, halved by the scale.
    EXPECT_THAT(desk.LocalPosition(), IsNear(Vector3(-2, 0, 0)));
    // The desk is a child of the room, so this would close a loop in the tree.
    EXPECT_THROW(room.SetParent(desk), ArgumentException);

    desk.SetParent(_world.Root(), true);
    // Position and rotation are kept but the room's scale is not: with it the point would lie at x
    // 12.
    EXPECT_THAT(desk.TransformPoint({0, 0, 1}), IsNear(Vector3(11, 0, 4)));
    EXPECT_TRUE(room.Children().empty());
}

TEST_F(WorldTest, ANodeIsActiveDrawnAndUpdatedOnlyWhileAllItsAncestorsAreActive) {
    const Node room = _world.Root().AddChild("room");
    const Node desk = room.AddChild("desk", "cube");
    std::vector<bool> changes;
    int updates = 0;
    desk.OnActiveChanged().Subscribe([&](bool active) { changes.push_back(active); }).AddTo(desk.Lifetime());
    desk.OnUpdate().Subscribe([&] { ++updates; }).AddTo(desk.Lifetime());

    room.SetActive(false);
    // The desk is already active in itself, and its parent still holds it back, so this reports no
    // change.
    desk.SetActive(true);
    _loop.Step();
    EXPECT_TRUE(_world.Drawables().empty());
    room.SetActive(true);
    _loop.Step();

    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(_world.Drawables().size(), 1);
    // The handlers refer to local variables, and the world outlives this function, so the nodes
    // are destroyed while those variables still exist.
    room.Destroy();
    _loop.Step();
}

TEST_F(WorldTest, DestructionWaitsForTheEndOfTheFrameAndLeavesHarmlessHandles) {
    const Node room = _world.Root().AddChild("room");
    const Node desk = room.AddChild("desk", "cube");
    const Node other = _world.Root().AddChild("other");
    // Runs while the tree is being taken down. The parent must still be reachable, a node
    // destroyed here must go in the same step, and a child added to a dying parent must not stay
    // behind.
    desk.Lifetime().Add(rx::Disposable::Create([&] {
        EXPECT_EQ(desk.Parent(), room);
        other.Destroy();
        room.AddChild("late", "cube");
    }));
    room.Destroy();
    room.Destroy();
    EXPECT_TRUE(desk);

    _loop.Step();
    EXPECT_FALSE(room || desk || other);
    EXPECT_TRUE(_world.Root().Children().empty());

    desk.SetActive(true);
    desk.SetModel("cube");
    desk.SetParent(_world.Root());
    EXPECT_FALSE(desk.AddChild("orphan", "cube"));
    // A dead node's lifetime has ended, so whatever is added to it is disposed at once.
    EXPECT_TRUE(desk.OnUpdate().Subscribe([] {}).AddTo(desk.Lifetime()).IsDisposed());
    EXPECT_TRUE(_world.Drawables().empty());
}

TEST_F(WorldTest, ACloneHasItsOwnMaterialsAndInheritsItsParentsLook) {
    const Node original = _world.Root().AddChild("template");
    original.AddChild("desk", "cube").SetMaterial("paint", "#0000FF");
    original.SetActive(false);

    const Node clone = original.Clone(_world.Root());
    clone.SetActive(true);
    clone.SetOpacity(0.5F);
    // Changed after cloning, to show that the two do not share materials: the original returns to
    // the model's red and the clone stays blue.
    original.Find("desk").SetMaterial("paint", "");

    ASSERT_EQ(_world.Drawables().size(), 1);
    EXPECT_EQ(_world.Drawables()[0].Opacity, 0.5F);
    EXPECT_EQ(clone.Find("desk").Model()->Parts[0].Color, Color::FromRgb(0x0000FF));
    EXPECT_EQ(original.Find("desk").Model()->Parts[0].Color, Color::FromRgb(0xFF0000));
}

TEST_F(WorldTest, TheCameraProjectsBothWaysWithTheOriginAtTheTopLeft) {
    Camera& camera = _world.Camera();
    camera = {.Pivot = {5, 0, 7}, .OrthographicSize = 12};
    EXPECT_THAT(camera.WorldToScreen(camera.Pivot), IsNear(Vector2(270, 480)));
    // One step along both x and z is the square root of 2 long and leads straight down the screen,
    // at 20 pixels per unit of length.
    EXPECT_THAT(camera.WorldToScreen(Vector3(6, 0, 8)), IsNear(Vector2(270, 480 + 20 * std::sqrt(2.0F))));
    EXPECT_GT(camera.WorldToScreen(Vector3(6, 0, 7)).x, 270);
    // The way back works because the point lies on the ground; a screen point alone does not tell
    // its height.
    EXPECT_THAT(camera.ScreenToGround(camera.WorldToScreen(Vector3(-3, 0, 9))), IsNear(Vector3(-3, 0, 9)));
}

TEST_F(WorldTest, ATapPicksTheNearestActiveBoxAsItIsTurned) {
    const Node floor = AddTappable("floor", {0, 0, 0}, {8, 0, 8});
    const Node bus = AddTappable("bus", {0, 0.5F, 0}, {0.5F, 1, 6});
    bus.SetLocalRotation(FromYaw(90));
    const auto pick = [&](Vector3 point) { return _world.Pick(_world.Camera().WorldToScreen(point)); };

    // The turned bus reaches from -3 to 3 along x. Unturned it would miss this point and cover the
    // next one, which must go to the floor.
    EXPECT_EQ(pick({2.5F, 1, 0}), bus);
    EXPECT_EQ(pick({0, 0, 2.5F}), floor);
    EXPECT_FALSE(pick({5, 0, 5}));
    bus.SetActive(false);
    EXPECT_EQ(pick({2.5F, 1, 0}), floor);
}

TEST_F(WorldTest, ANodeWhoseModelsTakeTapsAnswersForWhatItDrawsInFrontOfWhatLiesBehind) {
    const Node behind = AddTappable("behind", {0, 0, -5}, {8, 0.2F, 8});
    const Node room = _world.Root().AddChild("room");
    room.AddTapBox(Box::Around(Vector3(0), {2, 0.2F, 2}));
    room.SetModelsTakeTaps(true);
    const Node wall = room.AddChild("wall", "cube", {-1, 0, -1});
    wall.SetLocalScale({2, 3, 0.2F});
    const Node desk = room.AddChild("desk", {}, {0.5F, 0, 0});
    desk.AddTapBox(Box::Around(Vector3(0, 0.5F, 0), Vector3(0.6F)));
    const auto pick = [&](Vector3 point) { return _world.Pick(_world.Camera().WorldToScreen(point)); };

    // The point is on the wall, high above the room's own flat box, so the room answers through
    // its child's model. The desk has a box of its own and answers for itself.
    EXPECT_EQ(pick({0, 2.5F, -0.9F}), room);
    EXPECT_EQ(pick({0.5F, 0.5F, 0}), desk);
    // Joins the room's box, which gives 1 in x and z, with the wall, which gives the height of 3.
    EXPECT_THAT(room.TapBounds().Max, IsNear(Vector3(1, 3, 1)));
    wall.SetOpacity(0);
    EXPECT_EQ(pick({0, 2.5F, -0.9F}), behind);
    // Made visible again so that the next check depends on the flag alone.
    wall.SetOpacity(1);
    room.SetModelsTakeTaps(false);
    EXPECT_EQ(pick({0, 2.5F, -0.9F}), behind);
}

TEST_F(WorldTest, ABurstShowsForItsDurationOnly) {
    _world.Play({.Duration = 1});
    Wait(0.5);
    EXPECT_FALSE(_world.Particles().empty());
    Wait(0.5);
    EXPECT_TRUE(_world.Particles().empty());
}

}  // namespace
}  // namespace homeroom::scene
