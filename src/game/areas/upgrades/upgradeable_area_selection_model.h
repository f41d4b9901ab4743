#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IUpgradeableAreaItemModel;
class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;

/// What the upgrade panel works on. Both start as null.
class IUpgradeableAreaSelectionModel {
public:
    virtual ~IUpgradeableAreaSelectionModel() = default;

    /// Tells of every selection, of the same area too.
    virtual rx::ReadOnlyProperty<IUpgradeableAreaModel*> SelectedArea() const = 0;
    virtual rx::ReadOnlyProperty<IUpgradeableAreaItemModel*> SelectedItem() const = 0;
    /// The zoom to which the camera returns when the panel closes.
    virtual float InitialCameraOrthographicSize() const = 0;

    /// Selects the preselected item first, or else the area's first one.
    virtual void SelectArea(IUpgradeableAreaModel& area) = 0;
    virtual void SelectArea(AreaId id) = 0;
    virtual void SelectItem(IUpgradeableAreaItemModel* item) = 0;
    /// For the next `SelectArea` only.
    virtual void PreSelectItemByOrderId(int position) = 0;
    virtual void SetInitialCameraOrthographicSize(float size) = 0;
};

struct UpgradeableAreaSelectionModelDeps {
    IUpgradeableAreaModelPool& _pool;
};

class UpgradeableAreaSelectionModel final : public IUpgradeableAreaSelectionModel,
                                            private UpgradeableAreaSelectionModelDeps {
public:
    using Deps = UpgradeableAreaSelectionModelDeps;
    explicit UpgradeableAreaSelectionModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<IUpgradeableAreaModel*> SelectedArea() const override { return _selectedArea; }
    rx::ReadOnlyProperty<IUpgradeableAreaItemModel*> SelectedItem() const override { return _selectedItem; }
    float InitialCameraOrthographicSize() const override { return _initialCameraOrthographicSize; }

    void SelectArea(IUpgradeableAreaModel& area) override;
    void SelectArea(AreaId id) override;
    void SelectItem(IUpgradeableAreaItemModel* item) override { _selectedItem.SetValue(item); }
    void PreSelectItemByOrderId(int position) override { _preselectedItem = position; }
    void SetInitialCameraOrthographicSize(float size) override { _initialCameraOrthographicSize = size; }

private:
    static constexpr int FirstItemOrder = 1;

    rx::Property<IUpgradeableAreaModel*> _selectedArea;
    rx::Property<IUpgradeableAreaItemModel*> _selectedItem;
    int _preselectedItem = FirstItemOrder;
    float _initialCameraOrthographicSize = 0;
};

}  // namespace homeroom
