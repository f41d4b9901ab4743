#pragma once

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/nodes/character_node.h"

namespace homeroom {

class IConstructableAreaModelRepository;
class IJanitorsTrashModel;
class IQuorvelAreasModel;
class IStaffPersistenceRepository;
class ITutorialPoolPersistence;

/// A teacher without a classroom gets the teachers' room. Fails for one who has been fired.
class StoreAssignedAreaAsNextIntentionNode final : public CharacterNode {
public:
    StoreAssignedAreaAsNextIntentionNode(const Actor& actor, const IStaffPersistenceRepository& teachers,
                                         const IQuorvelAreasModel& areas)
        : CharacterNode(actor), _teachers(teachers), _areas(areas) {}

private:
    void OnExecute() override;

    const IStaffPersistenceRepository& _teachers;
    const IQuorvelAreasModel& _areas;
};

/// The first school's teachers' room opens with the staff tutorial.
class CheckIfAreaUnlockedConditionalNode final : public AbstractBaseNode {
public:
    CheckIfAreaUnlockedConditionalNode(const IConstructableAreaModelRepository& constructions,
                                       ITutorialPoolPersistence& tutorials, AreaId area)
        : _constructions(constructions), _tutorials(tutorials), _area(area) {}

private:
    void OnExecute() override;

    const IConstructableAreaModelRepository& _constructions;
    ITutorialPoolPersistence& _tutorials;
    AreaId _area;
};

/// Claims a piece of litter and makes it the next target. Fails if there is none.
class RequestTrashToCleanNode final : public CharacterNode {
public:
    RequestTrashToCleanNode(const Actor& actor, IJanitorsTrashModel& trash) : CharacterNode(actor), _trash(trash) {}

private:
    void OnExecute() override;

    IJanitorsTrashModel& _trash;
};

/// Fails if somebody else got there first.
class CleanAssignedTrashNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

}  // namespace homeroom
