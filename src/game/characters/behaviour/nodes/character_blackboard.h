#pragma once

#include <memory>
#include <optional>

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/tree/actor_blackboard.h"
#include "platform/math/geometry.h"

namespace homeroom {

class ITrashItemModel;
enum class InteractionPointAnimationType;

/// Shared by the trees of one character, so starting any of them clears it.
struct CharacterBlackboard final : IActorBlackboard {
    BlackboardItem<Vector3> CurrentTarget;
    /// The way to face on arrival, if it matters.
    BlackboardItem<std::optional<Quaternion>> CurrentTargetRotation;
    BlackboardItem<AreaId> NextIntention;
    BlackboardItem<InteractionPointAnimationType> InteractionPointAnimation;
    BlackboardItem<std::shared_ptr<ITrashItemModel>> RequestedTrash;

    void Reset() override { *this = {}; }
};

}  // namespace homeroom
