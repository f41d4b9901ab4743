/*
 * Gathers what the trees of one character have in common: its scope, its model, a blackboard and
 * the node providers, all looked up or made from the character's id.
 */
#include "game/characters/behaviour/trees/character_tree_author.h"

#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/behaviour/tree/behaviour_tree_model.h"
#include "game/characters/character/character_model.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

// Members are initialised in the order the header declares them: the blackboard before the actor
// that refers to it, and the actor before the providers built from it.
CharacterTreeAuthor::CharacterTreeAuthor(const CharacterTreeAuthorDeps& deps, Guid id)
    : CharacterTreeAuthorDeps(deps),
      _blackboard(std::make_shared<CharacterBlackboard>()),
      _actor{_scopes.DisposerById(id), _characters.ById(id), *_blackboard},
      _generic(_genericDeps.Value, _actor.Disposer),
      _character(_characterDeps.Value, _actor) {}

// A failure inside `subTree` fails this branch too, so the selector around it then tries its next
// one.
NodePtr CharacterTreeAuthor::WhenHeadingTo(AreaId area, NodePtr subTree) const {
    return Tree()
        .Sequence()
        .Do(_character.CheckIfCharacterIntentionIs({area}))
        .Splice(std::move(subTree))
        .End()
        .Build();
}

IBehaviourTreeModel& CharacterTreeAuthor::MakeModel(NodePtr root) const {
    return BehaviourTreeModel::Create(_blackboard, std::move(root), _actor.Disposer);
}

}  // namespace homeroom
