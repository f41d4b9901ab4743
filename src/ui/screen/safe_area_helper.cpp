/*
 * Works out the insets at the screen edges from two rectangles, the screen and its safe area. A
 * test value kept here replaces the top and bottom results, but not the left and right ones.
 */
#include "ui/screen/safe_area_helper.h"

#include "platform/widgets/stage.h"

namespace homeroom::SafeAreaHelper {
namespace {

std::optional<TestInsets> test;

}  // namespace

// The value is stored first because both height functions read it. An empty optional makes them
// use the rectangles again.
void SetTestSafeArea(std::optional<TestInsets> insets) {
    test = insets;
    widgets::Stage::Current().SetSafeInsets(TopSafeAreaHeight(), BottomSafeAreaHeight());
}

// Insets of 0 and 0 still count as a test.
bool TestSafeAreaEnabled() {
    return test.has_value();
}

Rect ScreenRect() {
    const Vector2 size = widgets::Stage::Current().ScreenSize();
    return {0, 0, size.x, size.y};
}

Rect SafeArea() {
    return ScreenRect();
}

float TopSafeAreaHeight() {
    return test ? test->Top : SafeArea().Y;
}

// Without a test, a safe area equal to an 800 pixel high screen gives 800 - 0 - 800 = 0.
float BottomSafeAreaHeight() {
    return test ? test->Bottom : ScreenRect().Height - SafeArea().Y - SafeArea().Height;
}

float LeftSafeAreaWidth() {
    return SafeArea().X;
}

float RightSafeAreaWidth() {
    return ScreenRect().Width - SafeArea().X - SafeArea().Width;
}

}  // namespace homeroom::SafeAreaHelper
