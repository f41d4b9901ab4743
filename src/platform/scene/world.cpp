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
    for (const Node& target : TapTargets()) {
        const Matrix toWorld = target.WorldMatrix();
        if (glm::determinant(toWorld) == 0) continue;
        const Matrix toLocal = glm::inverse(toWorld);
        const Ray local{toLocal * glm::vec4(ray.Origin, 1), toLocal * glm::vec4(ray.Direction, 0)};
        for (const Box& box : target.Data().TapBoxes) {
            if (const auto distance = box.Hit(local); distance && *distance < nearestDistance) {
                nearest = target;
                nearestDistance = *distance;
            }
        }
    }
    return nearest;
}

std::vector<Node> World::TapTargets() const {
    std::vector<Node> targets;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActive()) return;
        if (!node.Data().TapBoxes.empty()) targets.push_back(node);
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
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        if (const NodeData& node = _updated[i].Data(); node.Active) node.Events->Update.OnNext(deltaSeconds);
    }
}

void World::LateUpdate(float deltaSeconds) {
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        if (const NodeData& node = _updated[i].Data(); node.Active) node.Events->LateUpdate.OnNext(deltaSeconds);
    }
}

void World::FlushDestroyed() {
    if (_doomed.empty()) return;
    while (!_doomed.empty()) {
        for (const Node& node : std::exchange(_doomed, {})) {
            if (node.IsDestroyed() || node == _root) continue;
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
        std::ranges::copy(scene::Particles(burst, static_cast<float>(_time - start)), std::back_inserter(particles));
    }
    return particles;
}

}  // namespace homeroom::scene
