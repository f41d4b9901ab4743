/*
 * Builds an area's behaviour tree from two branches that run side by side: one walks through a
 * single period from start to end, the other hands out stats again and again with a cool-down in
 * between. The finished model is created in the disposer scope of the area.
 */
#include "game/characters/behaviour/trees/area_tree.h"

#include "game/characters/behaviour/providers/area_node_provider.h"
#include "game/characters/behaviour/providers/generic_node_provider.h"
#include "game/characters/behaviour/tree/actor_blackboard.h"
#include "game/characters/behaviour/tree/behaviour_tree_builder.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

// SequenceIf reports success when stats cannot be applied, so the loop goes on to the cool-down. A
// plain sequence would report failure there and end the repeat for good.
IBehaviourTreeModel& SchoolAreaBehaviourFactory::Create(AreaId id) {
    IDisposer& scope = _scopes.DisposerById(id);
    const auto generic = _genericFactory.Create(scope);
    const auto area = _areaFactory.Create(scope, id);

    // clang-format off
    NodePtr root = BehaviourTreeBuilder(_ticker)
        .Parallel()
            .Sequence()
                .Do(area->WaitToStartPeriod())
                .Do(area->StartPeriod())
                .Do(area->WaitUntilPeriodEnd())
                .Do(area->EndPeriod())
            .End()
            .RepeatUntil(generic->WaitForever())
                .SequenceIf(area->CheckIfAreaCanApplyStats())
                    .Do(area->ApplyStats())
                .End()
                .Do(area->WaitForAreaCoolDown())
            .End()
        .End()
        .Build();
    // clang-format on
    return BehaviourTreeModel::Create(std::make_shared<DummyBlackboard>(), std::move(root), scope);
}

}  // namespace homeroom
