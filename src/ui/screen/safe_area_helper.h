#pragma once

#include <optional>

#include "platform/math/geometry.h"

/// How many pixels at each edge of the screen a notch or a rounded corner covers. In a window there are none,
/// unless a test says otherwise. The kit's `SafeArea` keeps clear of them.
namespace homeroom::SafeAreaHelper {

struct TestInsets {
    float Top = 0;
    float Bottom = 0;
};

/// Nothing switches the test off.
void SetTestSafeArea(std::optional<TestInsets> insets);
bool TestSafeAreaEnabled();

Rect ScreenRect();
/// What the platform reports, whatever a test says.
Rect SafeArea();
float TopSafeAreaHeight();
float BottomSafeAreaHeight();
float LeftSafeAreaWidth();
float RightSafeAreaWidth();

}  // namespace homeroom::SafeAreaHelper
