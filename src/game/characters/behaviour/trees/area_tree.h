#pragma once

#include "game/characters/behaviour/behaviour_factories.h"
#include "platform/di/deps.h"

namespace homeroom {

class GenericNodeProvider;
class IBehaviourTreeTicker;
class SchoolAreaBehaviorNodeProvider;
template <class TId>
class IDisposerRepository;

struct SchoolAreaBehaviourFactoryDeps {
    IDisposerRepository<AreaId>& _scopes;
    IBehaviourTreeTicker& _ticker;
    di::Factory<GenericNodeProvider, IDisposer&> _genericFactory;
    di::Factory<SchoolAreaBehaviorNodeProvider, IDisposer&, AreaId> _areaFactory;
};

/// An area's tree sees one period through and keeps handing out stats. The attendance restarts it for the next.
class SchoolAreaBehaviourFactory final : public ISchoolAreaBehaviourFactory, private SchoolAreaBehaviourFactoryDeps {
public:
    using Deps = SchoolAreaBehaviourFactoryDeps;
    explicit SchoolAreaBehaviourFactory(Deps deps) : Deps(deps) {}

    IBehaviourTreeModel& Create(AreaId id) override;
};

}  // namespace homeroom
