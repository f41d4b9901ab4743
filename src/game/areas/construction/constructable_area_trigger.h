#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/rx/subject.h"

namespace homeroom {

struct BuildTutorialRequest {
    /// Signalled when the player taps the build button.
    rx::Subject<> Continue;
    homeroom::AreaId AreaId;
};

/// Asks for the build panel.
class IConstructableAreaTrigger {
public:
    virtual ~IConstructableAreaTrigger() = default;

    virtual void ShowBuildArea(AreaId id) = 0;
    virtual rx::Observable<AreaId> OpenPanelTrigger() const = 0;
    /// The panel offers a free build of five seconds, and leaves it to the tutorial to stage it.
    virtual void ShowBuildTutorial(AreaId id, const rx::Subject<>& continueSubject) = 0;
    virtual rx::Observable<BuildTutorialRequest> OpenPanelTutorialTrigger() const = 0;
};

class ConstructableAreaTrigger final : public IConstructableAreaTrigger {
public:
    void ShowBuildArea(AreaId id) override { _requests.OnNext(id); }
    rx::Observable<AreaId> OpenPanelTrigger() const override { return _requests; }
    void ShowBuildTutorial(AreaId id, const rx::Subject<>& continueSubject) override {
        _tutorialRequests.OnNext({continueSubject, id});
    }
    rx::Observable<BuildTutorialRequest> OpenPanelTutorialTrigger() const override { return _tutorialRequests; }

private:
    rx::Subject<AreaId> _requests;
    rx::Subject<BuildTutorialRequest> _tutorialRequests;
};

}  // namespace homeroom
