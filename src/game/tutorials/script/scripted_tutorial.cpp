/*
 * Joins a tutorial's saved record and its script in a model. The record is looked up at once, the
 * steps only when the model calls `makeSteps`.
 */
#include "game/tutorials/script/scripted_tutorial.h"

#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/script/tutorial_script.h"
#include "platform/di/container.h"

namespace homeroom {

TutorialModel TutorialModelFactory::Create(TutorialType type, std::function<void(TutorialScript&)> write) const {
    // Keeps a reference to the container, which must outlive the model.
    const auto makeSteps = [&container = _container, type, write = std::move(write)](IDisposer& tutorialDisposer) {
        TutorialScript script(container, type, tutorialDisposer);
        write(script);
        // Returned by value, so the steps outlive the local script.
        return script.Steps();
    };
    return {_container.Resolve<ITutorialPoolPersistence>()[type], _container.Resolve<IMVPLogger>(),
            _container.Resolve<IDisposer>(), makeSteps};
}

}  // namespace homeroom
