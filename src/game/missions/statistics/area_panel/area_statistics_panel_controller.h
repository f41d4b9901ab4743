/*
 * Declares the controller between the area selection and its panel. Initialize sets up the
 * subscriptions, and Load then runs whenever the panel reports that it has opened.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class AreaStatView;
class AreaStatisticsPanelView;
class IAreaStatisticsModel;
class ILocalizationService;
class IPanelTickerProvider;
class ISpriteService;
class IUpgradeableAreaItemData;
template <class TView>
class IViewPool;

struct AreaStatisticsPanelControllerDeps {
    // Ends the controller's own subscriptions; what Load creates ends with the panel's visibility
    // instead.
    IDisposer& _disposer;
    IPanelControllerService<AreaStatisticsPanelView>& _panel;
    IViewPool<AreaStatView>& _viewPool;
    IPanelTickerProvider& _panelTickerProvider;
    IAreaStatisticsModel& _model;
    IUpgradeableAreaItemData& _itemData;
    ISpriteService& _spriteService;
    ILocalizationService& _localizationService;
};

/// Shows how far each item of one area has been upgraded.
class AreaStatisticsPanelController final : public IInitializable, private AreaStatisticsPanelControllerDeps {
public:
    using Deps = AreaStatisticsPanelControllerDeps;
    explicit AreaStatisticsPanelController(Deps deps) : Deps(deps) {}

    // To be called once: a second call would subscribe again, and one click would then step two
    // areas.
    void Initialize() override;

private:
    void Load(AreaStatisticsPanelView& view);
};

}  // namespace homeroom
