/*
 * Folds the saved completion flags of the four introductions into one read-only property, built in
 * the constructor and tied to the disposer passed in.
 */
#include "game/tutorials/introduction/introduction_tutorial_collection.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

IntroductionTutorialCollection::IntroductionTutorialCollection(Deps deps) {
    using enum TutorialType;
    // Captures the by-value parameter by reference, so it must not be kept beyond this
    // constructor.
    const auto completed = [&](TutorialType type) { return deps._tutorials[type].IsCompleted(); };
    _isCompleted = CombineUsingAnd(completed(Introduction1Tutorial), completed(Introduction2Tutorial),
                                   completed(Introduction3Tutorial), completed(Introduction4Tutorial))
                       .ToReadOnlyProperty(deps._disposer);
}

}  // namespace homeroom
