#pragma once

#include "platform/di/container.h"
#include "platform/widgets/stage.h"
#include "ui/hud/hud_view.h"

namespace homeroom {

/// Binds a feature's view so that it is made inside one of the HUD's slots, on first request.
template <class TView>
di::Binder<TView> BindHudWidget(di::Container& container, widgets::Item HudView::* slot) {
    return container.BindValue([slot](di::Container& scope) {
        return TView(widgets::Stage::Current().Load(TView::File, scope.Resolve<HudView>().*slot));
    });
}

}  // namespace homeroom
