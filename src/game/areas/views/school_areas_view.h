#pragma once

#include "core/views/scene_view.h"
#include "game/areas/views/area_view.h"

namespace homeroom {

namespace scene {
class World;
}

struct SchoolAreasViewDeps {
    const LevelLayout& _layout;
    scene::World& _world;
    IDisposer& _disposer;
};

/// The level's scene: the grounds, and one view for each area.
class SchoolAreasView final : public SceneView {
public:
    using Deps = SchoolAreasViewDeps;
    explicit SchoolAreasView(Deps deps);

    const std::deque<AreaView>& Areas() const { return _areas; }
    /// Throws `ArgumentOutOfRangeException` for an area of another school.
    AreaView& GetAreaView(AreaId id);
    const AreaView& GetAreaView(AreaId id) const;

    std::vector<AreaBounds> AreaBoundsForSubAreaType(AreaId id, SubAreaType type) const;
    /// Of those, the ones on the side of the area that `positionX` lies on. Zero counts as the right.
    std::vector<AreaBounds> AreaBoundsForPositionXAndSubAreaType(AreaId id, float positionX, SubAreaType type) const;

private:
    std::deque<AreaView> _areas;
};

}  // namespace homeroom
