/*
 * Subscribes each area view to the built state of its construction model, and hands every
 * subscription to the scope's disposer.
 */
#pragma once

#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/views/school_areas_view.h"

namespace homeroom {

struct BuildingSitesDeps {
    IDisposer& _disposer;
    IConstructableAreaModelRepository& _constructions;
    SchoolAreasView& _views;
};

/// Shows the site in place of every area that is not built.
class BuildingSites final : public IInitializable, private BuildingSitesDeps {
public:
    using Deps = BuildingSitesDeps;
    explicit BuildingSites(Deps deps) : Deps(deps) {}

    void Initialize() override {
        for (const auto& area : _constructions.Elements()) {
            const AreaView& view = _views.GetAreaView(area->Id());
            // The callback holds a reference to the view, so the view has to live until
            // `_disposer` ends the subscription.
            area->IsConstructed().Subscribe([&view](bool isBuilt) { view.SetBuilt(isBuilt); }).AddTo(_disposer);
        }
    }
};

}  // namespace homeroom
