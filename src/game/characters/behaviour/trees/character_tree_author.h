#pragma once

#include "game/characters/behaviour/nodes/character_node.h"
#include "game/characters/behaviour/providers/character_node_provider.h"
#include "game/characters/behaviour/providers/generic_node_provider.h"
#include "game/characters/behaviour/tree/behaviour_tree_builder.h"
#include "platform/di/deps.h"

namespace homeroom {

class IBehaviourTreeModel;
class ICharacterModelRepository;
template <class TId>
class IDisposerRepository;

struct CharacterTreeAuthorDeps {
    IDisposerRepository<Guid>& _scopes;
    const ICharacterModelRepository& _characters;
    const IQuorvelAreasModel& _areas;
    IBehaviourTreeTicker& _ticker;
    di::Nested<GenericNodeProviderDeps> _genericDeps;
    di::Nested<CharacterBehaviourNodeProviderDeps> _characterDeps;
};

/// What it takes to write the trees of one character. They share a blackboard, and do not need their author later.
class CharacterTreeAuthor : protected CharacterTreeAuthorDeps {
protected:
    CharacterTreeAuthor(const CharacterTreeAuthorDeps& deps, Guid id);

    BehaviourTreeBuilder Tree() const { return BehaviourTreeBuilder(_ticker); }
    /// A branch of a selector, which fails unless the character means to be in `area`.
    NodePtr WhenHeadingTo(AreaId area, NodePtr subTree) const;
    IBehaviourTreeModel& MakeModel(NodePtr root) const;

    std::shared_ptr<CharacterBlackboard> _blackboard;
    Actor _actor;
    GenericNodeProvider _generic;
    CharacterBehaviourNodeProvider _character;
};

}  // namespace homeroom
