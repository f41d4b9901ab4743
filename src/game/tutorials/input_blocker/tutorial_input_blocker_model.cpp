/*
 * Derives blocking from the request and the interruption, and can tie an interruption to a
 * lifetime.
 */
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"

#include "core/lifetime/disposer.h"
#include "core/reactive/reactive_property_extensions.h"

namespace homeroom {

void ITutorialInputBlockerModel::InterruptWhile(IDisposer& disposer) {
    InterruptBlocking();
    // The interruption is a single flag, so the first of two overlapping lifetimes to end resumes
    // blocking.
    OnDisposal(disposer, [this] { ResumeBlocking(); });
}

TutorialInputBlockerModel::TutorialInputBlockerModel(Deps deps)
    : _isBlocking(CombineUsingAnd(_isRequested, Negate(_isInterrupted)).ToReadOnlyProperty(deps._disposer)) {}

}  // namespace homeroom
