/*
 * Runs the frame steps of a scene tree and answers what is drawn and what a tap hits. Update and
 * LateUpdate signal the listed nodes, and FlushDestroyed then takes apart what was queued for
 * destruction, so nodes leave the tree at one known point. Drawables, TapTargets and Pick walk the
 * tree anew on each call and prune inactive branches. The loop's subscriptions hang on the root's
 * lifetime and end with the world.
 */
#include "platform/scene/world.h"

#include "platform/base/errors.h"
#include "platform/loop/loop.h"
#include "platform/scene/internal/node_data.h"

namespace homeroom::scene {
namespace {

std::vector<World*>& LivingWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Transforms and opacities multiply down the tree, so 0.5 below 0.5 is drawn at 0.25. Glow takes
// the stronger of the two, and the nearest tint with any alpha replaces those above it.
Drawable Inherit(const Drawable& parent, const NodeData& node) {
    return {
        .Id = node.Id,
        .Model = node.Model,
        .Transform = parent.Transform * node.LocalMatrix(),
        .Opacity = parent.Opacity * node.Opacity,
        .Glow = std::max(parent.Glow, node.Glow),
        .Tint = node.Tint.A > 0 ? node.Tint : parent.Tint,
        .Figure = node.Model && !node.Model->Joints.empty() ? &node.Figure : nullptr,
    };
}

}  // namespace

World::World(ModelLibrary& models) : _models(models), _root(std::make_shared<NodeData>()) {
    // Must come before the call to Lifetime below, which would hand out an ended lifetime for a
    // node without an Owner.
    _root.Data().Owner = this;
    LivingWorlds().push_back(this);
    if (!Loop::Exists()) return;
    const Loop& loop = Loop::Current();
    IDisposer& lifetime = _root.Lifetime();
    loop.On(Phase::Update).Subscribe([this, &loop] { Update(loop.DeltaSeconds(Clock::Scaled)); }).AddTo(lifetime);
    loop.On(Phase::LateUpdate)
        .Subscribe([this, &loop] { LateUpdate(loop.DeltaSeconds(Clock::Scaled)); })
        .AddTo(lifetime);
    loop.On(Phase::Destruction).Subscribe([this] { FlushDestroyed(); }).AddTo(lifetime);
}

World::~World() {
    // Ends the root's lifetime, and with it the loop's subscriptions that hold this pointer, while
    // the members still exist.
    _root.Data().Release();
    std::erase(LivingWorlds(), this);
}

World& World::Current() {
    if (LivingWorlds().empty()) throw InvalidOperationException("There is no world");
    return *LivingWorlds().back();
}

Node World::Pick(Vector2 screenPoint) const {
    const Ray ray = _camera.ScreenPointToRay(screenPoint);
    Node nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    const auto take = [&](const Node& target, std::optional<float> distance) {
        // Strictly nearer, so at equal distance the target found first wins, and a parent is found
        // before its descendants.
        if (distance && *distance < nearestDistance) {
            nearest = target;
            nearestDistance = *distance;
        }
    };
    // What is not drawn takes no taps, as in `Drawables`, and a descendant with taps of its own answers for itself. A
    // model answers by its bounds in the world.
    const auto drawn = [&](const auto& self, const Node& target, const NodeData& node, const Matrix& toWorld) -> void {
        if (!node.Active || node.Opacity <= 0) return;
        if (node.Model) take(target, node.Model->Bounds.Transformed(toWorld).Hit(ray));
        for (const Node& child : node.Children) {
            const NodeData& data = child.Data();
            // Skips the child's whole subtree. A child with tap boxes but without ModelsTakeTaps
            // thus answers by its boxes alone.
            if (data.TapBoxes.empty() && !data.ModelsTakeTaps) self(self, target, data, toWorld * data.LocalMatrix());
        }
    };
    for (const Node& target : TapTargets()) {
        const Matrix toWorld = target.WorldMatrix();
        if (target.Data().ModelsTakeTaps) drawn(drawn, target, target.Data(), toWorld);
        if (target.Data().TapBoxes.empty() || glm::determinant(toWorld) == 0) continue;
        // The distance along the ray is the same in the node's space, for its direction is transformed too.
        const Matrix toLocal = glm::inverse(toWorld);
        // The direction's w of 0 keeps the node's offset out of it. It must not be normalized: at
        // scale 2 its length halves, which is what keeps distances comparable between nodes.
        const Ray local{toLocal * glm::vec4(ray.Origin, 1), toLocal * glm::vec4(ray.Direction, 0)};
        for (const Box& box : target.Data().TapBoxes) {
            take(target, box.Hit(local));
        }
    }
    return nearest;
}

std::vector<Node> World::TapTargets() const {
    std::vector<Node> targets;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActive()) return;
        if (!node.Data().TapBoxes.empty() || node.Data().ModelsTakeTaps) targets.push_back(node);
        for (const Node& child : node.Data().Children) {
            self(self, child);
        }
    };
    collect(collect, _root);
    return targets;
}

void World::Play(const Burst& burst) {
    _bursts.push_back({burst, _time});
}

void World::Update(float deltaSeconds) {
    _time += deltaSeconds;
    std::erase_if(_bursts, [&](const PlayingBurst& burst) { return _time - burst.Start >= burst.Settings.Duration; });
    // Goes by index up to a fixed count, because a subscriber may add nodes and move the list's
    // storage. Nodes added meanwhile wait for the next step. Events exist for each entry, as
    // ListenForUpdates makes them before listing.
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        if (const NodeData& node = _updated[i].Data(); node.Active) node.Events->Update.OnNext(deltaSeconds);
    }
}

void World::LateUpdate(float deltaSeconds) {
    // The count is taken anew, so a node listed during Update already gets this frame's late
    // update.
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        if (const NodeData& node = _updated[i].Data(); node.Active) node.Events->LateUpdate.OnNext(deltaSeconds);
    }
}

void World::FlushDestroyed() {
    if (_doomed.empty()) return;
    while (!_doomed.empty()) {
        // Subscribers may queue more nodes while these end, so the list is swapped out and the
        // outer loop goes on until none are left. A node already released along with its ancestor
        // is skipped.
        for (const Node& node : std::exchange(_doomed, {})) {
            if (node.IsDestroyed() || node == _root) continue;
            // Deactivation is signalled and events end while the node is still linked and owned;
            // only then is it detached and released.
            node.SetActive(false);
            node.Data().EndEvents();
            node.Data().Detach();
            node.Data().Release();
        }
    }
    std::erase_if(_updated, [](const Node& node) { return node.IsDestroyed(); });
}

const std::vector<Drawable>& World::Drawables() const {
    _drawables.clear();
    const auto collect = [&](const auto& self, const NodeData& node, const Drawable& parent) -> void {
        // Opacity multiplies downwards, so nothing below an invisible node could show and the
        // whole branch is left out.
        if (!node.Active || node.Opacity <= 0 || (!node.Model && node.Children.empty())) return;
        const Drawable drawable = Inherit(parent, node);
        if (node.Model) _drawables.push_back(drawable);
        for (const Node& child : node.Children) {
            self(self, child.Data(), drawable);
        }
    };
    collect(collect, _root.Data(), {});
    return _drawables;
}

std::vector<Part> World::Particles() const {
    std::vector<Part> particles;
    for (const auto& [burst, start] : _bursts) {
        // Subtracts in double and narrows afterwards, so ages stay exact however long the world
        // has run.
        std::ranges::copy(scene::Particles(burst, static_cast<float>(_time - start)), std::back_inserter(particles));
    }
    return particles;
}

}  // namespace homeroom::scene
