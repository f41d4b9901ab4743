#pragma once

#include "core/views/scene_view.h"
#include "core/views/view_pool.h"
#include "game/characters/character/character_speed_config.h"
#include "game/characters/navigation/nav_mesh_agent_wrapper.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

class WalkingCrowd;

struct CharacterViewDeps {
    const nav::Mesh& _mesh;
    const WalkingCrowd& _crowd;
    const CharacterSpeedConfig& _speedConfig;
};

/// A figure that walks on the mesh. One pool serves everybody: each loan gets its look anew.
class CharacterView final : public SceneView, public IPooledView, private CharacterViewDeps {
public:
    using Deps = CharacterViewDeps;
    /// A seated figure is drawn on its seat if it sits this near it, and else where it stands.
    static constexpr float SeatReach = 0.6F;

    CharacterView(Deps deps, scene::Node root);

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

    /// A hidden figure is in nobody's way, and nor is a seated one.
    void SetEnabled(bool enabled);
    void SetSpeedPercentage(float percentage);
    /// Chairs stand just off the mesh, so a figure that sits down next to `seat` slips onto it.
    void SetSeated(bool isSeated, std::optional<Vector3> seat);
    void SetWorking(bool isWorking) const { Root().Figure().IsWorking = isWorking; }
    void AnimationTriggerBecomeBored() const { Root().Figure().BecomeBored(); }
    void SetDebugString(std::string debugString) const { Root().SetName(std::move(debugString)); }

    /// Walks on. In a crowd that moves it later.
    void Advance(float seconds);
    /// Shows it where it is, if it moved: others may have pushed it.
    void ShowPosition();
    void ResetView() override;

private:
    void ShowPose();

    NavMeshAgentWrapper _agent;
    CharacterSpeedKind _speedKind = CharacterSpeedKind::Student;
    std::optional<Vector3> _seat;
    bool _wasMoving = false;
    bool _isEnabled = true;
    Vector3 _shownPosition{};
};

}  // namespace homeroom
