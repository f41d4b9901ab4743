/*
 * Draws a piece of litter up to the sparkles at its end. One view can serve many pieces through a
 * pool, so ResetView undoes what the last piece left and picks a new model. StartCleaning shows
 * the progress and repeats bubbles, and StopCleaning ends both, whether the cleaning was finished
 * or the view is reused.
 */
#include "game/areas/trash/trash_view.h"

#include "game/areas/level/level_layout.h"
#include "platform/loop/random.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "ui/widgets/progress_indicator.h"

namespace homeroom {
namespace {

constexpr Vector3 TapSize{1.1F, 0.7F, 1.1F};
/// Litter lies inside the areas' tap boxes. Moved towards the camera, its own box covers the same pixels but comes
/// first.
constexpr float TapLead = 6;
constexpr Vector3 IndicatorOffset{0, 1, 0};
constexpr double SecondsBetweenBubbles = 0.4;

scene::Burst Bubbles(Vector3 position) {
    return {.Position = position,
            .Count = 4,
            .Spread = 0.5F,
            .Rise = 0.7F,
            .ParticleSize = 0.28F,
            .Color = Color::FromRgb(0xD6F0FF)};
}

scene::Burst Sparkles(Vector3 position) {
    return {.Position = position,
            .Count = 16,
            .Spread = 1,
            .Rise = 1.3F,
            .ParticleSize = 0.24F,
            .Color = Color::FromRgb(0xFFCE3D)};
}

}  // namespace

TrashView::TrashView(Deps deps, scene::Node root)
    : SceneView(std::move(root)),
      Deps(deps),
      _pad(Root().AddChild("Pad", "litter-pad")),
      _litter(Root().AddChild("Litter")),
      _progress(_stage.Create<ProgressIndicatorView>()) {
    Root().SetName("trash");
    _progress->Set("icon", "broom");
    _progress->SetVisible(false);
    // The bubble timer holds this, so it has to end with the view.
    _bubbles.AddTo(Lifetime());
}

void TrashView::SetSelectable(bool isSelectable) const {
    _pad.SetActive(isSelectable);
    // Cleared first, so that repeated calls do not pile up boxes.
    Root().ClearTapBoxes();
    if (!isSelectable) return;
    const Vector3 lead = _world.Camera().Rotation() * Vector3(0, 0, TapLead);
    // Raised by half its height, 0.7 / 2 = 0.35, so that apart from the lead the box stands on the
    // root's level.
    Root().AddTapBox(scene::Box::Around(lead + Vector3(0, TapSize.y / 2, 0), TapSize));
}

void TrashView::StartCleaning() {
    _progress->Follow(Root().Position() + IndicatorOffset);
    _progress->SetVisible(true);
    // The first bubbles come at once and the next every 0.4 seconds of scaled time. Setting the
    // serial disposable ends a timer that is still running.
    _bubbles.Set(rx::Timer({}, TimeSpan::FromSeconds(SecondsBetweenBubbles), Clock::Scaled).Subscribe([this] {
        _world.Play(Bubbles(Root().Position()));
    }));
}

void TrashView::SetProgress(float progress) const {
    _progress->SetProgress(progress);
}

void TrashView::FinishCleaning() {
    StopCleaning();
    // Hides only the litter; the pad is switched by SetSelectable.
    _litter.SetActive(false);
    _world.Play(Sparkles(Root().Position()));
}

void TrashView::ResetView() {
    StopCleaning();
    const auto& models = _layout.Litter.Models;
    _litter.SetModel(models[_random.Next(static_cast<int>(models.size()))]);
    _litter.SetActive(true);
}

void TrashView::StopCleaning() {
    _progress->SetVisible(false);
    _bubbles.Clear();
}

}  // namespace homeroom
