#pragma once

#include "platform/di/deps.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IBlinkableView;
class IOpenedPanelProvider;
class ISmokeParticleEffectController;
class IUpgradeableAreaItemModel;
class SelectedBlinkingEffectController;
class UpgradeableItemView;

struct VisualProgressionControllerDeps {
    IOpenedPanelProvider& _panels;
    ISmokeParticleEffectController& _smoke;
    di::Factory<SelectedBlinkingEffectController, const IBlinkableView&, const rx::Observable<bool>&, IDisposer&>
        _blinkingFactory;
};

/// Makes an item look like its level. While it is selected it blinks, and shows what the next level will bring.
class VisualProgressionController : private VisualProgressionControllerDeps {
public:
    using Deps = VisualProgressionControllerDeps;
    VisualProgressionController(Deps deps, UpgradeableItemView& view, const IUpgradeableAreaItemModel& item,
                                IDisposer& disposer);

private:
    void PlayUpgradeAnimation(int level);
    void ShowPreviews(int level, bool isLookedAt);

    UpgradeableItemView& _view;
};

}  // namespace homeroom
