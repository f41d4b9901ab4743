/*
 * Checks direction, camera, sprite and scene node helpers on small cases whose results can be
 * worked out by hand. Most call a function directly, while the last test lets a loop run so that
 * node components can act over time.
 */
#include "extensions/camera_extensions.h"
#include "extensions/scene_components.h"
#include "extensions/sprite_config.h"
#include "extensions/vector_extensions.h"
#include "platform/scene/world.h"
#include "support/loop_test.h"

namespace homeroom {
namespace {

TEST(VectorExtensionsTest, DirectionsFaceTheirQuadrantAndTheAxesKeepTheirSides) {
    using enum FacingDirection;
    // In the axis cases a zero x goes left and a zero y goes up. The zero vector goes to UpRight.
    const std::vector<std::pair<Vector2, FacingDirection>> cases{
        {{1, 1}, UpRight}, {{-1, 1}, UpLeft}, {{-1, -1}, DownLeft}, {{1, -1}, DownRight},
        {{-1, 0}, UpLeft}, {{0, 1}, UpLeft},  {{0, -1}, DownLeft},  {{0, 0}, UpRight}};
    for (const auto& [direction, facing] : cases) {
        EXPECT_EQ(ToFourWayFacingDirection({direction, 0}), facing) << direction.x << ", " << direction.y;
    }
    EXPECT_THROW(ToFourWayFacingDirection({std::nanf(""), 0, 0}), Exception);
}

TEST(CameraExtensionsTest, TheViewIsKeptInsideALimitEvenOneThatIsTooSmall) {
    // The size is half the view's height, so the view is 10 high and, at a 2 to 1 viewport, 20
    // wide.
    const scene::Camera camera{.Pivot = {2, 3, 0}, .OrthographicSize = 5, .Yaw = 0, .Pitch = 0, .Viewport = {200, 100}};
    EXPECT_EQ(OrthographicBounds(camera).Size(), Vector3(20, 10, 0));
    EXPECT_EQ(Vector2(GetClampedPositionInsideBounds(camera, {{0, -50, 0}, {50, 6, 0}})), Vector2(10, 1));
    // The view is larger than this limit, so the allowed ranges are reversed: 10 to -6 for x and 1
    // to -5 for y. The lower end is tested first and only one end is applied, so x 2 becomes 10
    // and y 3 becomes -5.
    EXPECT_EQ(Vector2(GetClampedPositionInsideBounds(camera, {{0, -4, 0}, {4, 0, 0}})), Vector2(10, -5));
}

TEST(SpriteConfigTest, EachKeyHasOneSprite) {
    SpriteConfig<int> config;
    config.EffectSprites = {{1, "book"}, {1, "flask"}};
    EXPECT_THROW(config.GetSprite(1), ArgumentException);
    // The failed lookup leaves nothing behind, so the corrected key counts at the next one.
    config.EffectSprites[1].StatType = 2;
    EXPECT_EQ(config.GetSprite(2), "flask");
    EXPECT_THROW(config.GetSprite(3), KeyNotFoundException);
}

using SceneComponentsTest = LoopTest;

TEST_F(SceneComponentsTest, ABillboardFacesTheCameraOnAParentThatSpinsInScaledTime) {
    scene::World world;
    const scene::Node wheel = world.Root().AddChild("wheel");
    const scene::Node sign = wheel.AddChild("sign");
    AddLookAtCamera(sign);
    AddSceneObjectRotation(wheel);

    Wait(4.5);
    _loop.SetTimeScale(0);
    Wait(1);

    // A quarter turn took 4.5 seconds. Had the wheel kept turning while time stood still, y would
    // have dropped below 1.
    EXPECT_NEAR(wheel.TransformPoint({1, 0, 0}).y, 1, 1e-3);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(sign.Rotation(), world.Camera().Rotation())), 1, 1e-5);
}

}  // namespace
}  // namespace homeroom
