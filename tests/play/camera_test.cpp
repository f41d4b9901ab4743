/*
 * Moves the camera of a running level by drags, wheel, touches and direct calls, and checks it by
 * projecting between screen and ground. A gesture test notes the ground point under the finger and
 * later asks where on the screen that point has gone. SetUp starts a level for each test, so no
 * position or zoom carries over.
 */
#include "platform/scene/camera.h"

#include "platform/host/input.h"
#include "support/play_test.h"
#include "ui/camera/game_camera_controller.h"

namespace homeroom {
namespace {

class Camera : public PlayTest {
protected:
    void SetUp() override { StartLevel(); }

    scene::Camera& Lens() { return Get<scene::Camera>(); }
    IGameCameraController& Rig() { return Get<IGameCameraController>(); }
};

TEST_F(Camera, TheGroundFollowsADragUpToTheBoundaries) {
    const Vector3 grabbed = Lens().ScreenToGround({270, 480});
    Drag({270, 480}, {170, 400});
    Wait(1);
    EXPECT_LT(glm::distance(Lens().WorldToScreen(grabbed), {170, 400}), 1);

    // Eight swipes of 360 reach the boundary, so the ninth must leave the pivot in place.
    for (int swipe = 0; swipe < 8; ++swipe) {
        Drag({450, 480}, {90, 480});
    }
    const Vector3 atTheEdge = Rig().CameraPivotPosition();
    Drag({450, 480}, {90, 480});
    EXPECT_LT(glm::distance(Rig().CameraPivotPosition(), atTheEdge), 0.01);
}

TEST_F(Camera, TheWheelAndAPinchZoomWithinTheRange) {
    const auto& config = Get<GameCameraConfig>();
    // Far more than the range allows, so the pinch starts from a known MaxZoom.
    Wheel(-100);
    Wait(0.1);
    EXPECT_EQ(Lens().OrthographicSize, config.MaxZoom);

    const Vector3 pinched = Lens().ScreenToGround({200, 480});
    // The fingers meet on one point on the way.
    for (const float spread : {20.0F, 0.0F, 30.0F, 60.0F}) {
        Get<host::Input>().Report(
            {1, {200 - spread, 480}, spread == 20 ? host::TouchPhase::Began : host::TouchPhase::Moved});
        Get<host::Input>().Report(
            {2, {200 + spread, 480}, spread == 20 ? host::TouchPhase::Began : host::TouchPhase::Moved});
        RunFrames();
    }
    // The last step takes the fingers from 60 to 120 apart, which halves the size. The step
    // through a distance of 0 must not spoil it.
    EXPECT_EQ(Lens().OrthographicSize, config.MaxZoom / 2);
    EXPECT_LT(glm::distance(Lens().WorldToScreen(pinched), {200, 480}), 1);
}

TEST_F(Camera, AFocusCentresItsPointAboveAPanelAndAReplacedOneNeverSettles) {
    std::string settled;
    Rig().FocusOn({9, 0, 9}, 1).Then([&](Unit) { settled += "first"; });
    Rig().FocusOn({3, 0, -6}, 0.5F).Then([&](Unit) { settled += "second"; });
    Wait(1);
    EXPECT_EQ(settled, "second");
    EXPECT_LT(glm::distance(Lens().WorldToScreen({3, 0, -6}), {270, 240}), 1);
}

TEST_F(Camera, AFollowedTargetIsReachedEvenBeyondTheBoundaries) {
    bool reached = false;
    Rig().SetTargetToFollow(PositionContainer({500, 0, 0}));
    Rig().WhenFollowedTargetReached().Then([&](Unit) { reached = true; });
    // Too short to arrive, which shows that the promise does not settle at once.
    Wait(0.5);
    EXPECT_FALSE(reached);
    Until([&] { return reached; }, 10);
}

}  // namespace
}  // namespace homeroom
