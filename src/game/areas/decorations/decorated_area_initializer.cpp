/*
 * Links built areas to their coverings and the coverings to the world. The first subscription
 * creates a model for an area that can be decorated, and the second picks up models from the
 * repository and paints their views.
 */
#include "game/areas/decorations/decorated_area_initializer.h"

#include "extensions/reactive_extensions.h"
#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void DecoratedAreaInitializer::Initialize() {
    ObserveEntries(_upgradeableAreas.UpgradeableAreas())
        .Subscribe([this](const auto& area) { CreateModelFor(*area); })
        .AddTo(_disposer);
    ObserveEntries(_decoratedAreas.Elements()).Subscribe([this](const auto& area) { Show(*area); }).AddTo(_disposer);
}

void DecoratedAreaInitializer::CreateModelFor(const IUpgradeableAreaModel& area) {
    // Called for its effect alone: the model enters the repository, where the second subscription
    // finds it.
    if (_descriptions.AreaDescriptionById(area.Id()).DecoratedDescription) _decoratedAreas.ByIdOrCreate(area.Id());
}

void DecoratedAreaInitializer::Show(const IDecoratedAreaModel& area) {
    AreaView& view = _views.GetAreaView(area.Id());
    for (const DecorationType type : enums::Values<DecorationType>()) {
        // A forced notification with an unchanged id lands here too, and so paints over a preview.
        area.SelectedDecoration(type)
            .Subscribe([this, &view, type](DecorationComponentId id) {
                view.Decorate(type, _config.GetDecoratedMaterial(id));
            })
            .AddTo(_disposer);
    }
}

}  // namespace homeroom
