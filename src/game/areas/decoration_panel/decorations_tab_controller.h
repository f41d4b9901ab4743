/*
 * Declares the controller of the decorations tab, which shows one area's coverings at a time.
 * Initialized has to hand over the list before the first OnAreaChanged, which scrolls it at once.
 * What is spawned for an area belongs to _areaLifecycle and goes when that is reset.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/decoration_panel/decoration_item_controller.h"
#include "game/areas/decorations/decoration_type.h"

namespace homeroom {

class DecorationSectionView;
class IDispatcher;
class ILocalizationService;
struct DecorationDto;
struct DecorationsConfig;
template <class TView>
class IViewPool;
namespace widgets {
class ScrollView;
}

struct UpgradeableAreaDecorationsTabControllerDeps {
    IDisposer& _disposer;
    const DecorationsConfig& _config;
    IDispatcher& _dispatcher;
    ILocalizationService& _localizationService;
    IViewPool<DecorationSectionView>& _sectionPool;
    IViewPool<DecorationItemView>& _itemPool;
    DecorationItemController::Factory _itemFactory;
};

/// Lists all the floors and walls that an area offers.
class UpgradeableAreaDecorationsTabController final : private UpgradeableAreaDecorationsTabControllerDeps {
public:
    using Deps = UpgradeableAreaDecorationsTabControllerDeps;
    explicit UpgradeableAreaDecorationsTabController(Deps deps) : Deps(deps) {}

    // Keeps a pointer, so the list must outlive its use here.
    void Initialized(const widgets::ScrollView& list) { _list = &list; }
    /// The area must be one that can be decorated.
    void OnAreaChanged(AreaId area);
    /// Empties the list, which ends any preview.
    void Reset() { _areaLifecycle.Reset(); }

private:
    void AddTile(AreaId area, const DecorationDto& decoration);

    const widgets::ScrollView* _list = nullptr;
    // The section that AddTile is filling. After a reset it points to a released view, until the
    // next area's first tile opens a new one.
    DecorationSectionView* _section = nullptr;
    // Type of the tile added last; empty means that the next tile opens a section.
    std::optional<DecorationType> _sectionType;
    CustomLifecycle _areaLifecycle{_disposer};
};

}  // namespace homeroom
