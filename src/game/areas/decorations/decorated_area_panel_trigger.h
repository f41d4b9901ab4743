#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/rx/subject.h"

namespace homeroom {

struct DecoratedAreaPanelDto {
    homeroom::AreaId AreaId;
    /// Offers only what is free, and the area's defaults.
    bool WithoutPurchases = false;
};

/// Asks for the panel in which the player picks a new room's floor and walls.
class IDecoratedAreaPanelTrigger {
public:
    virtual ~IDecoratedAreaPanelTrigger() = default;

    virtual rx::Observable<DecoratedAreaPanelDto> OpenDecoratedAreaPanel() const = 0;
    virtual void TriggerOpenPanelForArea(const DecoratedAreaPanelDto& request) = 0;
};

class DecoratedAreaPanelTrigger final : public IDecoratedAreaPanelTrigger {
public:
    rx::Observable<DecoratedAreaPanelDto> OpenDecoratedAreaPanel() const override { return _requests; }
    void TriggerOpenPanelForArea(const DecoratedAreaPanelDto& request) override { _requests.OnNext(request); }

private:
    rx::Subject<DecoratedAreaPanelDto> _requests;
};

}  // namespace homeroom
