#pragma once

#include "game/areas/ids/area_id.h"
#include "game/areas/views/area_bounds.h"
#include "game/characters/behaviour/nodes/character_node.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/loop/random.h"

namespace homeroom {

class IClassSchedulePool;
class IGameTimeProvider;
class IMVPLogger;
class IStaffPersistenceRepository;
class SchoolAreasView;

/// Walks to what a request node has put on the blackboard. A walk that cannot arrive waits to be stopped.
class GoToCurrentTargetNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
    void OnStop() override;
};

struct PlaceChooserDeps {
    const SchoolAreasView& _areasView;
    const IClassSchedulePool& _schedules;
    const IGameTimeProvider& _gameTime;
    IMVPLogger& _logger;
};

/// Spreads characters over an area, and keeps students on the side by which they will leave it.
class PlaceChooser final : private PlaceChooserDeps {
public:
    using Deps = PlaceChooserDeps;
    explicit PlaceChooser(Deps deps) : Deps(deps) {}

    /// The X of the area that the student goes to after this one.
    std::optional<float> NextAreaX(Guid characterId, AreaId area) const;
    /// Hands out the suitable rectangles in turn.
    std::optional<AreaBounds> NextBounds(Guid characterId, AreaId area, SubAreaType subArea);

private:
    size_t _counter = 0;
};

struct RequestRandomAreaPositionNodeDeps {
    PlaceChooser& _placeChooser;
    const SchoolAreasView& _areasView;
    const IClassSchedulePool& _schedules;
    const IStaffPersistenceRepository& _teachers;
};

/// Keeps to one of the area's rectangles until it is stopped.
class RequestRandomAreaPositionNode final : public CharacterNode, private RequestRandomAreaPositionNodeDeps {
public:
    using Deps = RequestRandomAreaPositionNodeDeps;
    RequestRandomAreaPositionNode(Deps deps, const Actor& actor, AreaId area, SubAreaType subArea);

private:
    void OnStart() override;
    void OnExecute() override;
    bool IsTeaching() const;
    float ChooseYaw();

    AreaId _area;
    SubAreaType _subArea;
    Random _random;
    std::optional<AreaBounds> _areaBounds;
};

class SetCharacterInAreaNode final : public CharacterNode {
public:
    SetCharacterInAreaNode(const Actor& actor, AreaId area) : CharacterNode(actor), _area(area) {}

private:
    void OnExecute() override;

    AreaId _area;
};

class DespawnNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

}  // namespace homeroom
