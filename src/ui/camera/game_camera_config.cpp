/*
 * Checks the zoom range and turns named zoom levels into sizes within it.
 */
#include "ui/camera/game_camera_config.h"

#include <algorithm>

#include "platform/base/errors.h"

namespace homeroom {

void GameCameraConfig::Validate() const {
    // `std::clamp` is undefined when the lower bound exceeds the upper, so `Clamped` relies on
    // this check.
    json::Require(0 < MinZoom && MinZoom <= MaxZoom, "MinZoom must be positive and at most MaxZoom");
}

float GameCameraConfig::Clamped(float zoom) const {
    return std::clamp(zoom, MinZoom, MaxZoom);
}

float GameCameraConfig::ZoomLevelToFactor(CameraZoomLevel zoomLevel) const {
    switch (zoomLevel) {
        case CameraZoomLevel::Default: return Clamped(DefaultZoom);
        case CameraZoomLevel::Min: return MinZoom;
        case CameraZoomLevel::Max: return MaxZoom;
        case CameraZoomLevel::Focus: return Clamped(FocusZoom);
        case CameraZoomLevel::Buses: return Clamped(BusFocusZoom);
        // With the default values, 14 is cut to the maximum of 12.
        case CameraZoomLevel::Overview: return Clamped(OverviewFocusZoom);
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    throw ArgumentOutOfRangeException("zoomLevel");
}

}  // namespace homeroom
