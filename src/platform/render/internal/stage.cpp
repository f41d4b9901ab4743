/*
 * Matches a world's drawables by id with the copies kept from the frame before, and reports the
 * boxes where still scenery came, went or changed. `Update` must run first in a frame, for it
 * fills the ordered list that `Scenery` and `Moving` walk. Solid parts of still nodes go to the
 * first, glass and whatever moves to the second. Both build their result in the same vector, so a
 * span is spent once either is called again.
 */
#include "platform/render/internal/stage.h"

#include "platform/render/internal/lighting.h"

namespace homeroom::render {
namespace {

/// A node that changes twice within so many frames counts as moving, until it has been still for as long.
constexpr uint64_t SettleFrames = 20;
constexpr float LowestGround = -0.4F;
constexpr float LimbReach = 0.4F;

bool IsGlass(const scene::Part& part) {
    return part.Color.A < 1;
}

scene::Part Place(scene::Part part, const scene::Drawable& drawable, const scene::Matrix& transform) {
    const Color color = Color::Lerp(part.Color, drawable.Tint, drawable.Tint.A);
    part.Color = {color.R + drawable.Glow, color.G + drawable.Glow, color.B + drawable.Glow,
                  part.Color.A * drawable.Opacity};
    // Tested on the scaled alpha, so a solid part of a drawable at opacity 0.5 casts no shadow
    // either.
    part.CastsShadow &= !IsGlass(part);
    part.Transform = transform * part.Transform;
    return part;
}

}  // namespace

std::vector<scene::Box> Stage::Update(const scene::World& world) {
    ++_frame;
    _towardsViewer = world.Camera().Rotation() * Vector3(0, 0, 1);
    _particles = world.Particles();
    _inOrder.clear();
    std::vector<scene::Box> changes;
    for (const scene::Drawable& drawable : world.Drawables()) {
        Track(drawable, world.Time(), changes);
    }
    // `_inOrder` points into this map. The pointers survive, since an unordered_map never moves
    // its elements and the erased ones were not listed this frame.
    std::erase_if(_actors, [&](const auto& entry) {
        const Actor& actor = entry.second;
        if (actor.SeenOn != _frame && actor.IsScenery) changes.push_back(actor.Bounds);
        return actor.SeenOn != _frame;
    });
    return changes;
}

void Stage::Track(const scene::Drawable& drawable, double time, std::vector<scene::Box>& changes) {
    const auto [entry, isNew] = _actors.try_emplace(drawable.Id);
    Actor& actor = entry->second;
    const bool changed = actor.Drawable != drawable;
    if (changed && !isNew) {
        // After changes on frames 100 and 110, 10 apart, the node counts as moving until frame
        // 130. A lone change leaves it scenery; zero means no change since it appeared.
        if (actor.ChangedOn != 0 && _frame - actor.ChangedOn < SettleFrames) actor.MovingUntil = _frame + SettleFrames;
        actor.ChangedOn = _frame;
    }
    // Needs the old model, so it comes before the copy below replaces it.
    if (actor.Drawable.Model != drawable.Model) actor.HasGlass = std::ranges::any_of(drawable.Model->Parts, IsGlass);

    const bool isScenery = !drawable.Figure && drawable.Opacity >= 1 && _frame >= actor.MovingUntil;
    // The old box goes out before it is overwritten, the new one after. A still node that shifts
    // once reports both.
    if (actor.IsScenery && (changed || !isScenery)) changes.push_back(actor.Bounds);
    if (changed) {
        actor.Drawable = drawable;
        actor.Bounds = drawable.Model->Bounds.Transformed(drawable.Transform);
    }
    if (isScenery && (changed || !actor.IsScenery)) changes.push_back(actor.Bounds);
    actor.IsScenery = isScenery;
    actor.SeenOn = _frame;
    _inOrder.push_back(&actor);

    if (!drawable.Figure) return;
    if (!actor.Animator) actor.Animator.emplace(drawable.Id, *drawable.Figure, time);
    actor.Animator->Advance(*drawable.Figure, time);
}

std::span<scene::Part> Stage::Scenery(const Projection& projection, const Region& region) {
    _parts.clear();
    for (const Actor* actor : _inOrder) {
        const scene::Drawable& drawable = actor->Drawable;
        if (!actor->IsScenery || !projection.Cover(actor->Bounds).Overlaps(region)) continue;
        for (const scene::Part& part : drawable.Model->Parts) {
            if (!IsGlass(part)) _parts.push_back(Place(part, drawable, drawable.Transform));
        }
    }
    return _parts;
}

std::span<scene::Part> Stage::Moving(const Projection& projection, const Region& region) {
    _parts = _particles;
    // The boxes ignore the pose, so a limb may stick out; at 100 pixels a metre the region grows
    // by 40.
    const Region reach = region.Grown(static_cast<int>(LimbReach * projection.PixelsPerMetre()));
    for (const Actor* actor : _inOrder) {
        if (actor->IsScenery && !actor->HasGlass) continue;
        if (!projection.Cover(WithShadow(actor->Bounds)).Overlaps(reach)) continue;
        const scene::Drawable& drawable = actor->Drawable;
        std::vector<scene::Matrix> joints;
        if (drawable.Figure) {
            // A vector on the left multiplies by the transpose, which undoes a rotation and gives
            // the viewer's direction in the figure's own axes.
            const Vector3 viewer = _towardsViewer * glm::mat3(drawable.Transform);
            joints = actor->Animator->Pose(*drawable.Model, glm::degrees(std::atan2(viewer.x, viewer.z)));
            for (scene::Matrix& joint : joints) {
                joint = drawable.Transform * joint;
            }
        }
        for (const scene::Part& part : drawable.Model->Parts) {
            if (actor->IsScenery && !IsGlass(part)) continue;
            const scene::Matrix& transform = part.Joint == scene::NoJoint ? drawable.Transform : joints[part.Joint];
            if (transform[0] != glm::vec4(0)) _parts.push_back(Place(part, drawable, transform));
        }
    }
    return _parts;
}

scene::Box WithShadow(const scene::Box& box) {
    if (box.IsEmpty()) return box;
    // Stretches the sun's direction until it spans the drop from the box's top to the lowest
    // ground: a top at 1.6 drops 2.0.
    const Vector3 fall = lighting::Sun * (std::max(box.Max.y - LowestGround, 0.0F) / lighting::Sun.y);
    scene::Box both = box;
    both.Add(Vector3(box.Min.x, box.Max.y, box.Min.z) - fall);
    both.Add(box.Max - fall);
    return both;
}

}  // namespace homeroom::render
