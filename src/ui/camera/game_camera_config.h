#pragma once

#include "platform/base/enum_names.h"
#include "platform/json/fields.h"

namespace homeroom {

enum class CameraZoomLevel { Default = 0, Min = 1, Max = 2, Focus = 3, Buses = 4, Overview = 5 };
ENUM_NAMES(CameraZoomLevel, Default, Min, Max, Focus, Buses, Overview);

/// A zoom is the camera's orthographic size: half the view's height, in metres. The bounds come with the level.
struct GameCameraConfig {
    float InitialZoom = 10;
    /// For each notch of the wheel.
    float ScrollZoomSpeed = 2;
    float MinZoom = 4;
    float MaxZoom = 12;
    float DefaultZoom = 10;
    float FocusZoom = 5;
    float BusFocusZoom = 5;
    float OverviewFocusZoom = 14;
    /// A fling loses a tenth of this share of its speed in each fixed step.
    float DecelerationFactor = 0.15F;
    float MaxSpeed = 25;
    float FocusTweenDuration = 0.3F;
    float ZoomTweenDuration = 0.3F;
    JSON_FIELDS(InitialZoom, ScrollZoomSpeed, MinZoom, MaxZoom, DefaultZoom, FocusZoom, BusFocusZoom, OverviewFocusZoom,
                DecelerationFactor, MaxSpeed, FocusTweenDuration, ZoomTweenDuration);

    void Validate() const;
    float Clamped(float zoom) const;
    float ZoomLevelToFactor(CameraZoomLevel zoomLevel) const;
};

}  // namespace homeroom
