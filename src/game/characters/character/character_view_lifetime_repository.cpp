/*
 * Hands out character scopes by id, with checks that keep making a scope apart from looking one
 * up.
 */
#include "game/characters/character/character_view_lifetime_repository.h"

#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr std::string_view Name = "CharacterViewLifetimeRepository";

}  // namespace

IDisposer& CharacterViewLifetimeRepository::Create(Guid id) {
    // Both methods end in the same call on _scopes, so without the checks a wrong id would go
    // unnoticed.
    if (Ids().Contains(id)) throw InvalidOperationException(text::Format("{0} already contains id: {1}", Name, id));
    return _scopes.DisposerById(id);
}

IDisposer& CharacterViewLifetimeRepository::DisposerById(Guid id) {
    if (!Ids().Contains(id)) throw InvalidOperationException(text::Format("{0} doesn't contain id: {1}", Name, id));
    return _scopes.DisposerById(id);
}

}  // namespace homeroom
