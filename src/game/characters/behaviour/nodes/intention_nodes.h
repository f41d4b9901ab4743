#pragma once

#include <vector>

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/nodes/character_node.h"

namespace homeroom {

class IClassSchedulePool;
enum class CharacterState;

class SetCharacterIntentionNode final : public CharacterNode {
public:
    SetCharacterIntentionNode(const Actor& actor, AreaId area) : CharacterNode(actor), _area(area) {}

private:
    void OnExecute() override;

    AreaId _area;
};

class SetCharacterIntentionByScheduleNode final : public CharacterNode {
public:
    SetCharacterIntentionByScheduleNode(const Actor& actor, size_t index) : CharacterNode(actor), _index(index) {}

private:
    void OnExecute() override;

    size_t _index;
};

class SetCharacterIntentionFromBlackboardNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

/// Without an area it removes the override.
class SetCharacterOverrideIntentionNode final : public CharacterNode {
public:
    SetCharacterOverrideIntentionNode(const Actor& actor, std::optional<AreaId> area)
        : CharacterNode(actor), _area(area) {}

private:
    void OnExecute() override;

    std::optional<AreaId> _area;
};

class SetCharacterStateNode final : public CharacterNode {
public:
    SetCharacterStateNode(const Actor& actor, CharacterState state) : CharacterNode(actor), _state(state) {}

private:
    void OnExecute() override;

    CharacterState _state;
};

/// An override counts before the intention.
class CheckIfCharacterIntentionIsNode final : public CharacterNode {
public:
    CheckIfCharacterIntentionIsNode(const Actor& actor, std::vector<AreaId> areas)
        : CharacterNode(actor), _areas(std::move(areas)) {}

private:
    void OnExecute() override;

    std::vector<AreaId> _areas;
};

/// Takes no notice of overrides, nor of a change that one hides: no new tree would follow that.
class WaitUntilCharacterIntentionChangesNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

/// Fails for a student whose class has no schedule.
class SetStudentScheduleNode final : public CharacterNode {
public:
    SetStudentScheduleNode(const Actor& actor, const IClassSchedulePool& schedules)
        : CharacterNode(actor), _schedules(schedules) {}

private:
    void OnExecute() override;

    const IClassSchedulePool& _schedules;
};

/// Puts the schedule's areas on the blackboard one by one, and fails after the last.
class GetNextItemInScheduleFallibleNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnStart() override { _position = 0; }
    void OnExecute() override;

    size_t _position = 0;
};

class WaitForPeriodReleaseNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

}  // namespace homeroom
