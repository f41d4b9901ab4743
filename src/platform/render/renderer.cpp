/*
 * Keeps a picture of the still scenery and redraws just the tiles of it that are missing or stale,
 * then draws what moves over it. In a frame the stage sorts the world, the view is aimed, the kept
 * picture is repaired, and the backdrop and moving parts go into the multisampled target, which is
 * copied to the caller's framebuffer. That target also serves the repairs, so these must be
 * finished before the screen is drawn.
 */
#include "platform/render/renderer.h"

#include "platform/render/internal/shaders.h"
#include "platform/render/internal/shadow_maps.h"

namespace homeroom::render {
namespace {

constexpr int TileSize = 64;
/// The view begins and ends in the middle of a tile.
constexpr int SpareTiles = 2;
constexpr float ShadowBlurMetres = 0.1F;
constexpr float FaintShade = 0.5F;

/// The buffers that depend on the window's size.
struct Canvas {
    // A view 1000 pixels wide can touch 17 tiles, and 1000 / 64 + 2 gives just that, so no two
    // visible tiles share a slot. `Samples` and `Ledger` take their size from `Kept`, which must
    // stay declared before them.
    Canvas(glm::ivec2 viewSize, PartBatch& batch, const Program& depthProgram)
        : ViewSize(viewSize),
          Kept(Target::Kind::Picture, (viewSize / TileSize + SpareTiles) * TileSize),
          Samples(Target::Kind::Multisampled, Kept.Size()),
          Ledger(TileSize, Kept.Size()),
          Shadows(batch, depthProgram, viewSize) {}

    glm::ivec2 ViewSize;
    /// The scenery as last drawn.
    Target Kept;
    Target Samples;
    TileLedger Ledger;
    ShadowMaps Shadows;
};

void Enable(std::initializer_list<GLenum> features, bool enabled) {
    for (const GLenum feature : features) {
        enabled ? Gl().glEnable(feature) : Gl().glDisable(feature);
    }
}

void WriteColor(bool write) {
    Gl().glColorMask(write, write, write, write);
}

/// All that a world needs before anything has been put into it, as behind the loading screen.
void ClearTo(Color color) {
    // A clear obeys both the scissor and the colour mask, so either could leave old pixels behind.
    Gl().glDisable(GL_SCISSOR_TEST);
    WriteColor(true);
    Gl().glClearColor(color.R, color.G, color.B, 1);
    Gl().glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// The canvas is built from the batch and a shader, so it is declared after them and destroyed
// before them.
struct Renderer::State {
    void Aim(const scene::World& world, glm::ivec2 size);
    void RepairScenery(std::span<const scene::Box> changes);
    void DrawBackdrop();
    void DrawMoving(std::span<scene::Part> parts);
    void DrawParts(const Program& program, std::span<const scene::Part> parts, const Region& region);

    render::Shaders Shaders;
    PartBatch Batch;
    GlObject NoVertices{GlObject::Kind::VertexArray};
    render::Stage Stage;
    std::optional<render::Canvas> Canvas;
    Projection View;
    Region Visible;
    Color Background;
};

void Renderer::State::Aim(const scene::World& world, glm::ivec2 size) {
    if (!Canvas || Canvas->ViewSize != size) Canvas.emplace(size, Batch, Shaders.Depth);
    const scene::Camera& camera = world.Camera();
    // Pixels per metre: a height of 1080 and an orthographic size of 5 give 108. The pivot stays
    // out of the projection, so panning keeps the tiles, while a turn, a zoom or a new background
    // drops them all.
    const Projection view(camera.Rotation(), size.y / (2 * camera.OrthographicSize), scene::Camera::Distance);
    if (View != view || Background != world.Background()) Canvas->Ledger.ForgetAll();
    View = view;
    Background = world.Background();
    // The view moves by whole pixels, so that the kept picture stays sharp.
    Visible.Min = glm::round(Vector2(View.ToSheet() * glm::vec4(camera.Pivot, 1)) - Vector2(size) / 2.0F);
    Visible.Max = Visible.Min + size;
    // Tiles are drawn whole and may stick out of the view by up to 63 pixels, so the shadows must
    // reach a tile further.
    Canvas->Shadows.Aim(camera.Rotation(), View, Visible.Grown(TileSize));
}

void Renderer::State::RepairScenery(std::span<const scene::Box> changes) {
    // Rounded up, as a soft shadow edge spills past the box: 10.8 pixels become 11.
    const int blur = static_cast<int>(ShadowBlurMetres * View.PixelsPerMetre()) + 1;
    for (const scene::Box& changed : changes) {
        Canvas->Shadows.Forget(changed);
        Canvas->Ledger.Forget(View.Cover(WithShadow(changed)).Grown(blur));
    }
    // Shadows come before the tiles, which are drawn with them, and forgetting comes before both,
    // or stale tiles would still count as held.
    Canvas->Shadows.DrawScenery(Stage);
    Gl().glClearColor(Background.R, Background.G, Background.B, 0);
    for (const Region& region : Canvas->Ledger.Claim(Visible)) {
        const Region stored = Canvas->Ledger.Stored(region);
        // `Samples` is as large as `Kept`, so a tile is drawn at the very place where it is kept.
        Canvas->Samples.Bind(stored);
        Gl().glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawParts(Shaders.Scenery, Stage.Scenery(View, region), region);
        Canvas->Samples.CopyTo(Canvas->Kept.Framebuffer(), stored, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void Renderer::State::DrawBackdrop() {
    const Program& program = Shaders.Backdrop;
    const scene::Matrix toWorld = glm::inverse(View.ToSheet()) * scene::Compose(Vector3(Visible.Min, 0), {1, 0, 0, 0});
    program.Use();
    Canvas->Shadows.Offer(program);
    program.Set("toMovingShadow", Canvas->Shadows.ToMovingMap() * toWorld);
    program.SetTexture("colors", 2, Canvas->Kept.Color());
    program.SetTexture("depths", 3, Canvas->Kept.Depth());
    // With a kept width of 1088, a view that starts at -10 reads from 1078 and goes on round the
    // edge.
    program.Set("origin", Wrap(Visible.Min, Canvas->Kept.Size()));
    program.Set("period", Canvas->Kept.Size());
    // Turning the depth test off would stop depth writes as well; this lets each pixel pass and
    // still write.
    Gl().glDepthFunc(GL_ALWAYS);
    Gl().glBindVertexArray(NoVertices.Name());
    Gl().glDrawArrays(GL_TRIANGLES, 0, 3);
    Gl().glDepthFunc(GL_LEQUAL);
}

void Renderer::State::DrawMoving(std::span<scene::Part> parts) {
    // Reorders the caller's parts in place: solid ones with a strong shade, solid ones with a
    // faint shade, then the see-through.
    const auto seeThrough =
        std::ranges::stable_partition(parts, [](const scene::Part& part) { return part.Color.A >= 1; });
    const auto figures = std::ranges::stable_partition(parts.begin(), seeThrough.begin(),
                                                       [](const scene::Part& part) { return part.Shade > FaintShade; });
    DrawParts(Shaders.Moving, {parts.begin(), figures.begin()}, Visible);
    DrawParts(Shaders.Figures, figures, Visible);
    if (seeThrough.empty()) return;
    // Depth goes first, so that only the nearest see-through surface shows and none needs sorting.
    WriteColor(false);
    DrawParts(Shaders.Depth, seeThrough, Visible);
    WriteColor(true);
    Gl().glEnable(GL_BLEND);
    Gl().glBlendEquation(GL_FUNC_ADD);
    Gl().glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The same surfaces pass again because the depth test accepts equal values.
    DrawParts(Shaders.Moving, seeThrough, Visible);
    Gl().glDisable(GL_BLEND);
}

void Renderer::State::DrawParts(const Program& program, std::span<const scene::Part> parts, const Region& region) {
    program.Use();
    program.Set("toClip", View.ToClip(region));
    Canvas->Shadows.Offer(program);
    Batch.Draw(parts, View, region);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(const scene::World& world, int width, int height) {
    if (width <= 0 || height <= 0) return;
    GLint output = 0;
    // Read before the repairs bind framebuffers of their own.
    Gl().glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    // Left until the first draw, when a context is sure to be needed and current.
    if (!_state) _state = std::make_unique<State>();
    const std::vector<scene::Box> changes = _state->Stage.Update(world);
    if (!_state->Canvas && _state->Stage.IsEmpty()) return ClearTo(world.Background());

    Enable({GL_BLEND, GL_STENCIL_TEST}, false);
    Enable({GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}, true);
    WriteColor(true);
    Gl().glDepthMask(GL_TRUE);
    Gl().glDepthFunc(GL_LEQUAL);
    Gl().glClearDepthf(1);
    Gl().glCullFace(GL_BACK);
    Gl().glFrontFace(GL_CCW);

    const Region screen{{0, 0}, {width, height}};
    _state->Aim(world, screen.Max);
    _state->RepairScenery(changes);
    // Taken after the repairs, since `Stage::Scenery` fills the same vector and would overwrite
    // these parts.
    const std::span<scene::Part> moving = _state->Stage.Moving(_state->View, _state->Visible);
    _state->Canvas->Shadows.DrawMoving(moving);
    _state->Canvas->Samples.Bind(screen);
    _state->DrawBackdrop();
    _state->DrawMoving(moving);
    _state->Canvas->Samples.CopyTo(output, screen, GL_COLOR_BUFFER_BIT);

    // Puts back OpenGL's initial values for these, for whoever shares the context.
    Enable({GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}, false);
    Gl().glBindVertexArray(0);
    Gl().glActiveTexture(GL_TEXTURE0);
}

}  // namespace homeroom::render
