/*
 * Holds the selected tab as an observable value, so that the code that sets it on a tap and the
 * code that shows it need not know each other.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

enum class MissionTypeFilter { DailyMissions = 0, ProgressionMissions = 1 };

/// The panel's selected tab, which lasts as long as the level.
class IMissionPanelFilterModel {
public:
    virtual ~IMissionPanelFilterModel() = default;

    virtual rx::ReadOnlyProperty<MissionTypeFilter> Filter() const = 0;
    virtual void SetFilter(MissionTypeFilter filter) = 0;

    // With DailyMissions selected, this gives true for DailyMissions and false for
    // ProgressionMissions.
    rx::Observable<bool> IsSelected(MissionTypeFilter tab) const {
        return Filter().Select([tab](MissionTypeFilter filter) { return filter == tab; });
    }
};

class MissionPanelFilterModel final : public IMissionPanelFilterModel {
public:
    rx::ReadOnlyProperty<MissionTypeFilter> Filter() const override { return _filter; }
    void SetFilter(MissionTypeFilter filter) override { _filter.SetValue(filter); }

private:
    // The progression tab is selected at the start, although DailyMissions has the value 0.
    rx::Property<MissionTypeFilter> _filter{MissionTypeFilter::ProgressionMissions};
};

}  // namespace homeroom
