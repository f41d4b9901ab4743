#pragma once

#include "core/views/scene_view.h"
#include "core/views/view_pool.h"
#include "game/characters/character/character_speed_config.h"
#include "game/characters/navigation/nav_mesh_agent_wrapper.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

struct CharacterViewDeps {
    const nav::Mesh& _mesh;
    const CharacterSpeedConfig& _speedConfig;
};

/// A figure that walks on the mesh. One pool serves everybody: each loan gets its look anew.
class CharacterView final : public SceneView, public IPooledView, private CharacterViewDeps {
public:
    using Deps = CharacterViewDeps;
    CharacterView(Deps deps, scene::Node root) : SceneView(std::move(root)), Deps(deps) {}

    void SetLook(std::string_view model, CharacterSpeedKind speedKind);
    CharacterSpeedKind SpeedKind() const { return _speedKind; }
    NavMeshAgentWrapper& NavMeshAgent() { return _agent; }

    Vector3 Position() const { return _agent.Position(); }
    /// Places it on the nearest point of the mesh.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// For the camera.
    PositionProvider FollowTarget() const { return TransformPositionProvider(Root()); }
    /// Where bubbles and gauges float.
    PositionProvider Overhead() const;

    void SetEnabled(bool enabled) const { Root().SetActive(enabled); }
    void SetSpeedPercentage(float percentage);
    /// Chairs stand just off the mesh, so a figure that sits down next to `seat` slips onto it.
    void SetSeated(bool isSeated, std::optional<Vector3> seat);
    void SetWorking(bool isWorking) const { Root().Figure().IsWorking = isWorking; }
    void AnimationTriggerBecomeBored() const { Root().Figure().BecomeBored(); }
    void SetDebugString(std::string debugString) const { Root().SetName(std::move(debugString)); }

    /// Walks on, and shows it.
    void Advance(float seconds);
    void ResetView() override;

private:
    void ShowPose();

    NavMeshAgentWrapper _agent{_mesh};
    CharacterSpeedKind _speedKind = CharacterSpeedKind::Student;
    std::optional<Vector3> _seat;
    bool _wasMoving = false;
};

}  // namespace homeroom
