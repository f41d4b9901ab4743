#pragma once

#include "platform/math/geometry.h"

/// The light of a sunny morning. Colours are multiplied as they are, in sRGB.
namespace homeroom::render::lighting {

/// Towards the sun.
inline const Vector3 Sun = glm::normalize(Vector3(-0.36F, 0.78F, 0.50F));
inline const Vector3 SunColor{0.35F, 0.32F, 0.17F};
inline const Vector3 SkyColor{0.72F, 0.73F, 0.86F};
inline const Vector3 GroundColor{0.88F, 0.78F, 0.74F};
/// Added to what faces +X, which the sun never reaches.
inline const Vector3 FillColor{0.08F, 0.08F, 0.03F};
/// How far a part that takes no shadow is lifted towards its plain colour.
inline constexpr float Flatness = 0.45F;

}  // namespace homeroom::render::lighting
