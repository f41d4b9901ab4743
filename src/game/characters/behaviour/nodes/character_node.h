#pragma once

#include "game/characters/behaviour/tree/abstract_base_node.h"

namespace homeroom {

class ICharacterModel;
struct CharacterBlackboard;

/// The character whom a tree drives.
struct Actor {
    IDisposer& Disposer;
    ICharacterModel& Character;
    CharacterBlackboard& Blackboard;
};

/// The base of the leaves that act on one character.
class CharacterNode : public AbstractBaseNode {
public:
    explicit CharacterNode(const Actor& actor)
        : AbstractBaseNode(actor.Disposer), _character(actor.Character), _blackboard(actor.Blackboard) {}

protected:
    ICharacterModel& _character;
    CharacterBlackboard& _blackboard;
};

}  // namespace homeroom
