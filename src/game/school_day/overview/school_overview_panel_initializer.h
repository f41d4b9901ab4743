#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/base/ordered_map.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "platform/widgets/item.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class ISchoolOverviewItemModel;
class SchoolOverviewItemController;
class SchoolOverviewItemModel;
class SchoolOverviewItemView;
class SchoolOverviewPanelView;
struct SchoolCollectionConfig;
struct SchoolConfig;
template <class TView>
class IViewFactory;

/// A button of the overview that a tutorial points at and waits for.
struct SchoolOverviewArrowTarget {
    widgets::Item Anchor;
    rx::Observable<> Clicks;
};

/// These throw `ArgumentOutOfRangeException` until the panel has been opened.
class ISchoolOverviewTutorialArrowProvider {
public:
    virtual ~ISchoolOverviewTutorialArrowProvider() = default;

    virtual SchoolOverviewArrowTarget GetSwitchTutorialArrowProviderBySchoolId(SchoolId id) const = 0;
    virtual SchoolOverviewArrowTarget GetPrestigeTutorialArrowProviderBySchoolId(SchoolId id) const = 0;
};

struct SchoolOverviewPanelInitializerDeps {
    IDisposer& _disposer;
    IPanelControllerService<SchoolOverviewPanelView>& _panel;
    const SchoolCollectionConfig& _schools;
    IViewFactory<SchoolOverviewItemView>& _itemViewFactory;
    di::Factory<SchoolOverviewItemModel, const SchoolConfig&, IDisposer&> _itemModelFactory;
    di::Factory<SchoolOverviewItemController, SchoolOverviewItemView&, ISchoolOverviewItemModel&, const SchoolConfig&,
                IDisposer&>
        _itemControllerFactory;
};

/// Gives the panel a card for every school.
class SchoolOverviewPanelInitializer final : public ISchoolOverviewTutorialArrowProvider,
                                             public IInitializable,
                                             private SchoolOverviewPanelInitializerDeps {
public:
    using Deps = SchoolOverviewPanelInitializerDeps;
    explicit SchoolOverviewPanelInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

    SchoolOverviewArrowTarget GetSwitchTutorialArrowProviderBySchoolId(SchoolId id) const override;
    SchoolOverviewArrowTarget GetPrestigeTutorialArrowProviderBySchoolId(SchoolId id) const override;

private:
    void Fill(SchoolOverviewPanelView& view);
    /// Parts the first school from the others, and calls them still to discover until one of them is unlocked.
    void PlaceDivisor(SchoolOverviewPanelView& view) const;
    SchoolOverviewItemView& ItemOf(SchoolId id) const;

    OrderedMap<SchoolId, SchoolOverviewItemView*> _items;
    std::vector<rx::ReadOnlyProperty<bool>> _unlocked;
};

}  // namespace homeroom
