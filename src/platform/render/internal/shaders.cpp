/*
 * Holds the GLSL of the five programs and assembles it with the lighting constants. The programs
 * for parts share the code that places an instance, and the three lit ones also share a vertex
 * stage that splits light into ambient and sun. Scenery stores its remaining sun in alpha, which
 * the backdrop later reads to darken the kept picture under moving shadows.
 */
#include "platform/render/internal/shaders.h"

#include "platform/render/internal/lighting.h"

namespace homeroom::render {
namespace {

// The normal pushes a vertex out by the radius after the cube is shrunk by it: for a size of 2 and
// a radius of 0.1, a face at 0.5 lands at 0.5 * 1.8 + 0.1 = 1. Each column of `rows` holds a row
// of the transform, so the vector stands on the left. The locations must match those that
// `PartBatch` declares.
constexpr std::string_view PlacePart = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat3x4 rows;
layout(location = 5) in vec4 sizeAndRadius;
layout(location = 6) in vec4 color;
layout(location = 7) in float shade;
uniform mat4 toClip;
invariant gl_Position;

vec3 WorldPosition() {
    float radius = sizeAndRadius.w;
    return vec4(position * (sizeAndRadius.xyz - 2.0 * radius) + normal * radius, 1) * rows;
}
)";

constexpr std::string_view DepthVertex = R"(
void main() { gl_Position = toClip * vec4(WorldPosition(), 1); }
)";

// Dividing the normal by the squared scale before applying the transform does the work of an
// inverse transpose, given a transform of rotation and scale. A box without a radius is stretched
// by its size, so its normal is divided by that too. The sun's share is taken out of the light
// here, and the fragment stage adds it back as far as the shadows allow; full sun restores the
// sum.
constexpr std::string_view LitVertex = R"(
uniform mat4 toShadow;
uniform mat4 toMovingShadow;
flat out vec4 paint;
out vec4 ambientAndSun;
out vec3 shadowPoint;
out vec2 movingShadowPoint;

vec3 WorldNormal() {
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 local = sizeAndRadius.w > 0.0 ? normal : normal / max(sizeAndRadius.xyz, 1e-3);
    return normalize(vec4(local / squaredScale, 0) * rows);
}

void main() {
    vec3 world = WorldPosition();
    vec3 facing = WorldNormal();
    gl_Position = toClip * vec4(world, 1);

    float sun = clamp(dot(facing, Sun) * 1.02 + 0.06, 0.0, 1.0);
    vec3 light = mix(GroundColor, SkyColor, facing.y * 0.5 + 0.5) + FillColor * max(facing.x, 0.0) + SunColor * sun;
    light = mix(light, vec3(1.02), (1.0 - shade) * Flatness);
    paint = color;
    ambientAndSun = vec4(light - SunColor * sun * shade, sun * shade);

    // Looking a little off the surface keeps it from shadowing itself.
    vec4 lifted = vec4(world + facing * 0.035 + Sun * 0.02, 1);
    shadowPoint = (toShadow * lifted).xyz;
    movingShadowPoint = (toMovingShadow * lifted).xy;
}
)";

constexpr std::string_view LitInputs = R"(
uniform highp sampler2DShadow shadows;
flat in vec4 paint;
in vec4 ambientAndSun;
in vec3 shadowPoint;
in vec2 movingShadowPoint;
out vec4 result;
)";

// Averages four shadow lookups, at opposite ends of two crossed offsets; three lit ones out of
// four give 0.75. Alpha is the sun left after shadow, not opacity.
constexpr std::string_view SceneryFragment = R"(
uniform vec2 blur;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(shadows, 0));
    vec3 a = vec3(blur * texel, 0);
    vec3 b = vec3(vec2(-blur.y, blur.x) * texel, 0);
    float lit = texture(shadows, shadowPoint + a) + texture(shadows, shadowPoint - a) +
                texture(shadows, shadowPoint + b) + texture(shadows, shadowPoint - b);
    float sun = ambientAndSun.a * lit * 0.25;
    result = vec4(paint.rgb * (ambientAndSun.rgb + SunColor * sun), sun);
}
)";

// Sun must pass both maps. They look along the same direction with the same reach, so the depth in
// `shadowPoint` serves for both. That depth spans 240 metres, which makes the extra 3e-4 about 7
// centimetres.
constexpr std::string_view MovingFragment = R"(
uniform highp sampler2DShadow movingShadows;

void main() {
    float lit = texture(shadows, shadowPoint) * texture(movingShadows, vec3(movingShadowPoint, shadowPoint.z - 3e-4));
    result = vec4(paint.rgb * (ambientAndSun.rgb + SunColor * ambientAndSun.a * lit), paint.a);
}
)";

constexpr std::string_view FiguresFragment = R"(
void main() {
    result = vec4(paint.rgb * (ambientAndSun.rgb + SunColor * ambientAndSun.a * texture(shadows, shadowPoint)), 1);
}
)";

// Three vertices without any attributes, at (-1, -1), (3, -1) and (-1, 3), form one triangle that
// covers the whole viewport.
constexpr std::string_view BackdropVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); }
)";

// The kept picture wraps around: with a period of 1024 and an origin of 1000, pixel 100 reads
// texel 76. One subtraction suffices only while the sum stays below twice the period. The factor
// is 1 where nothing moving blocks the sun, and also where alpha is 0, so a spot already in shadow
// is not darkened twice. Writing the kept depth lets the scenery hide what is drawn later with a
// depth test.
constexpr std::string_view BackdropFragment = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
uniform highp sampler2DShadow movingShadows;
uniform ivec2 origin;
uniform ivec2 period;
uniform mat4 toMovingShadow;
out vec4 result;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy) + origin;
    texel -= period * ivec2(greaterThanEqual(texel, period));
    vec4 kept = texelFetch(colors, texel, 0);
    float depth = texelFetch(depths, texel, 0).r;
    vec3 point = (toMovingShadow * vec4(gl_FragCoord.xy, depth, 1)).xyz;
    vec3 blur = vec3(vec2(0.5, 0.35) / vec2(textureSize(movingShadows, 0)), 0);
    float lit = (texture(movingShadows, point + blur) + texture(movingShadows, point - blur)) * 0.5;
    vec3 sun = SunColor * kept.a;
    result = vec4(kept.rgb * (SkyColor + sun * lit) / (SkyColor + sun), 1);
    gl_FragDepth = depth;
}
)";

// The `vec3` constructor also accepts whole numbers, which may be printed without a decimal point.
std::string Constant(std::string_view name, Vector3 value) {
    return fmt::format("const vec3 {} = vec3({}, {}, {});\n", name, value.x, value.y, value.z);
}

// The version directive has to come first in a shader, so the constants follow it and precede the
// code that uses them.
std::string Source(std::string_view first, std::string_view second = {}) {
    using namespace lighting;
    return fmt::format("#version 300 es\nprecision highp float;\nconst float Flatness = {};\n{}{}{}{}{}{}{}", Flatness,
                       Constant("Sun", Sun), Constant("SunColor", SunColor), Constant("SkyColor", SkyColor),
                       Constant("GroundColor", GroundColor), Constant("FillColor", FillColor), first, second);
}

}  // namespace

Shaders::Shaders()
    : Depth(Source(PlacePart, DepthVertex), Source("void main() {}")),
      Scenery(Source(PlacePart, LitVertex), Source(LitInputs, SceneryFragment)),
      Backdrop(Source(BackdropVertex), Source(BackdropFragment)),
      Moving(Source(PlacePart, LitVertex), Source(LitInputs, MovingFragment)),
      Figures(Source(PlacePart, LitVertex), Source(LitInputs, FiguresFragment)) {
    // The programs are members and thus constructed by now, so the driver may free its compiler's
    // resources.
    Gl().glReleaseShaderCompiler();
}

}  // namespace homeroom::render
