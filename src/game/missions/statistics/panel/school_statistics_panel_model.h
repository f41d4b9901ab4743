/*
 * Remembers the active tab outside the view, so the choice survives closing the panel.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

enum class SchoolStatisticsTabType { Rooms = 0, School = 1, Students = 2 };

/// The tab that was chosen last in this level.
class ISchoolStatisticsPanelModel {
public:
    virtual ~ISchoolStatisticsPanelModel() = default;

    virtual void SetActiveTab(SchoolStatisticsTabType tab) = 0;
    // Read-only, so every change has to go through `SetActiveTab`.
    virtual rx::ReadOnlyProperty<SchoolStatisticsTabType> ActiveTab() const = 0;
};

class SchoolStatisticsPanelModel final : public ISchoolStatisticsPanelModel {
public:
    void SetActiveTab(SchoolStatisticsTabType tab) override { _activeTab.SetValue(tab); }
    rx::ReadOnlyProperty<SchoolStatisticsTabType> ActiveTab() const override { return _activeTab; }

private:
    // Starts on Students, so that page is filled first until another tab is chosen.
    rx::Property<SchoolStatisticsTabType> _activeTab{SchoolStatisticsTabType::Students};
};

}  // namespace homeroom
