/*
 * Wraps the saved entries in observable records, indexed by tutorial type.
 */
#include "game/tutorials/persistence/tutorial_persistence.h"

#include "game/tutorials/persistence/tutorial_savegame.h"

namespace homeroom {

TutorialPersistence::TutorialPersistence(TutorialSavegame& savegame, IDisposer& disposer)
    : _savegame(savegame), _isCompleted(rx::Persisted(savegame.IsCompleted, disposer)) {}

TutorialType TutorialPersistence::TutorialId() const {
    return _savegame.TutorialId;
}

TutorialPoolPersistence::TutorialPoolPersistence(Deps deps) {
    // The records refer to the savegame's own entries, so the savegame must outlive them. An entry
    // added after this loop gets no record.
    for (TutorialSavegame& tutorial : deps._savegame.Tutorials) {
        _tutorials.try_emplace(tutorial.TutorialId, tutorial, deps._disposer);
    }
}

ITutorialPersistence& TutorialPoolPersistence::operator[](TutorialType type) {
    const auto found = _tutorials.find(type);
    // Reached for a type that had no entry at construction; running `AddMissingTutorials`
    // beforehand prevents that.
    if (found == _tutorials.end()) throw KeyNotFoundException("There is no record of the tutorial " + ToString(type));
    return found->second;
}

}  // namespace homeroom
