/*
 * Keeps the state the upgrade panel shares with its tabs. One object stands behind two interfaces:
 * the panel controller reads the tab and the heights through one, while the other lets a tab ask
 * for a resize or for the staff tab without seeing the rest. A resize request passes through a
 * subject to the panel controller, which then picks the matching height and applies it.
 */
#pragma once

#include "platform/base/enum_names.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IUpgradeableAreaSelectionModel;
struct SchoolAreasConfig;

// The names matter as well as the values: the panel view sends the name of the active tab to QML,
// so renaming an enumerator changes what the QML file receives.
enum class UpgradeableAreaTabType { Items = 0, Staff = 1, Decorations = 2 };
ENUM_NAMES(UpgradeableAreaTabType, Items, Staff, Decorations);

/// The upgrade panel's tab and height.
class IUpgradeableAreaPanelModel {
public:
    virtual ~IUpgradeableAreaPanelModel() = default;

    virtual void SetActiveTab(UpgradeableAreaTabType tab) = 0;
    virtual rx::ReadOnlyProperty<UpgradeableAreaTabType> ActiveTab() const = 0;
    /// True while the staff tab shows an area whose staff is only announced.
    virtual rx::ReadOnlyProperty<bool> CurrentAreaIsComingSoon() const = 0;
    /// Makes room for this many items.
    virtual void UpgradableItemsCount(int currentItemsCount) = 0;
    /// True to make room for the list of teachers, false to give it back.
    virtual rx::Observable<bool> AnimateToStaffSelectionSizeTrigger() const = 0;
    // Depends on the last count given to UpgradableItemsCount, so set that before reading the
    // height.
    virtual int PanelSizeUpgradesTab() const = 0;
    virtual int PanelSizeStaffSelectionTab() const = 0;
};

/// What the staff tab asks of the panel around it.
class IUpgradeableAreaPanelAnimationTrigger {
public:
    virtual ~IUpgradeableAreaPanelAnimationTrigger() = default;

    // Only announces the wish; the height changes when the subscriber to
    // AnimateToStaffSelectionSizeTrigger acts on it.
    virtual void AnimatePanelSize(bool toStaffSelection) = 0;
    virtual void SetStaffTabActive() = 0;
};

struct UpgradeableAreaPanelModelDeps {
    IDisposer& _disposer;
    IUpgradeableAreaSelectionModel& _selection;
    const SchoolAreasConfig& _areasConfig;
};

class UpgradeableAreaPanelModel final : public IUpgradeableAreaPanelModel,
                                        public IUpgradeableAreaPanelAnimationTrigger,
                                        private UpgradeableAreaPanelModelDeps {
public:
    using Deps = UpgradeableAreaPanelModelDeps;
    explicit UpgradeableAreaPanelModel(Deps deps);

    void SetActiveTab(UpgradeableAreaTabType tab) override { _activeTab.SetValue(tab); }
    rx::ReadOnlyProperty<UpgradeableAreaTabType> ActiveTab() const override { return _activeTab; }
    rx::ReadOnlyProperty<bool> CurrentAreaIsComingSoon() const override { return _isComingSoon; }
    // Stores the count and notifies nobody, so a panel already on screen keeps its height until
    // somebody reads the size again and applies it.
    void UpgradableItemsCount(int currentItemsCount) override { _itemsCount = currentItemsCount; }
    rx::Observable<bool> AnimateToStaffSelectionSizeTrigger() const override { return _toStaffSelection; }
    int PanelSizeUpgradesTab() const override;
    int PanelSizeStaffSelectionTab() const override;

    void AnimatePanelSize(bool toStaffSelection) override { _toStaffSelection.OnNext(toStaffSelection); }
    // Goes through SetActiveTab, so subscribers see the same change as after a click on the tab.
    void SetStaffTabActive() override { SetActiveTab(UpgradeableAreaTabType::Staff); }

private:
    rx::Property<UpgradeableAreaTabType> _activeTab{UpgradeableAreaTabType::Items};
    // Assigned in the constructor body, since it is combined from the selection and _activeTab.
    rx::ReadOnlyProperty<bool> _isComingSoon;
    // A subject does not replay: a request sent before anyone has subscribed is lost.
    rx::Subject<bool> _toStaffSelection;
    int _itemsCount = 0;
};

}  // namespace homeroom
