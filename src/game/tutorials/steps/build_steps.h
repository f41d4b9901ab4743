/*
 * Declares two steps that prepare a building site and one that has the player build on it. The
 * first two do their work within Start and complete before it returns, while the third lives on in
 * callbacks until the room is open. A site has to be prepared before the build step runs.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "game/tutorials/arrow/tutorial_pointer.h"
#include "game/tutorials/engine/tutorial_step.h"

/// Steps that pretend to build a room. They change only what is seen: no record, and no cash.
namespace homeroom {

// Forward declarations are enough here, as the structs below hold only references to these types.
class ConstructableAreaPanelView;
class ConstructableAreaView;
class ConstructableAreaViews;
class IConstructableAreaTrigger;
class IDecoratedAreaModelRepository;
class ILocalizationService;
class ISmokeParticleEffectController;
class SchoolAreasView;
struct DecorationsConfig;
struct SchoolAreasConfig;
template <class TView>
class IPanelControllerService;

// Longer than the list for the teachers' room, because the classroom also loses its floor and
// walls and has its sign worded from the config and the language.
struct PrepareBuildClassroomTutorialStepDeps {
    ConstructableAreaViews& _sites;
    SchoolAreasView& _areas;
    const DecorationsConfig& _decorations;
    const SchoolAreasConfig& _areasConfig;
    ILocalizationService& _localization;
};

/// Turns the first classroom into a building site.
class PrepareBuildClassroomTutorialStep final : public TutorialStep<>, private PrepareBuildClassroomTutorialStepDeps {
public:
    using Deps = PrepareBuildClassroomTutorialStepDeps;
    explicit PrepareBuildClassroomTutorialStep(Deps deps) : Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;
};

struct PrepareBuildTeachersRoomTutorialStepDeps {
    ConstructableAreaViews& _sites;
};

// Turns the teachers' room into a building site, but leaves its floor and walls as they are.
class PrepareBuildTeachersRoomTutorialStep final : public TutorialStep<>,
                                                   private PrepareBuildTeachersRoomTutorialStepDeps {
public:
    using Deps = PrepareBuildTeachersRoomTutorialStepDeps;
    explicit PrepareBuildTeachersRoomTutorialStep(Deps deps) : Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;
};

struct BuildRoomTutorialStepDeps {
    ConstructableAreaViews& _sites;
    SchoolAreasView& _areas;
    IConstructableAreaTrigger& _trigger;
    IPanelControllerService<ConstructableAreaPanelView>& _buildPanel;
    IDecoratedAreaModelRepository& _decoratedAreas;
    ISmokeParticleEffectController& _smoke;
    TutorialPointer::Factory _pointers;
};

/// Leads the player from the site's sign through the build panel and a short countdown to the opening.
class BuildRoomTutorialStep final : public TutorialStep<>, private BuildRoomTutorialStepDeps {
public:
    using Deps = BuildRoomTutorialStepDeps;
    BuildRoomTutorialStep(Deps deps, AreaId area) : Deps(deps), _area(area) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // Looks the view up anew on each call, so the step keeps no reference to it between the
    // stages.
    ConstructableAreaView& Site() const;
    void PointAtSign(const widgets::Item& button);
    // The stages, in the order in which they normally run. OfferSite can come round again after a
    // build panel that was closed, and Open can follow either sign.
    void OfferSite();
    void OfferBuild();
    void CountDown();
    void OfferOpening();
    // The only stage that completes the step.
    void Open();

    AreaId _area;
    // Holds the arrow and the subscriptions of the current stage. It is empty until Start, so no
    // stage may be entered before that.
    std::optional<CustomLifecycle> _stage;
};

}  // namespace homeroom
