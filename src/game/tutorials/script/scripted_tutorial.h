#pragma once

#include "game/tutorials/engine/tutorial_model.h"
#include "platform/di/deps.h"

namespace homeroom {

class TutorialScript;

/// Makes the level's tutorials. Their steps take what they need from its container.
class TutorialModelFactory {
public:
    explicit TutorialModelFactory(di::Container& container) : _container(container) {}

    /// `write` is called when the model is initialised, and not at all for a completed tutorial.
    TutorialModel Create(TutorialType type, std::function<void(TutorialScript&)> write) const;

private:
    di::Container& _container;
};

struct ScriptedTutorialDeps {
    TutorialModelFactory& _factory;
};

/// The base of the game's tutorials. Its state can be read as soon as it is made, while its steps are made only when
/// the level starts: so a feature may follow a tutorial whose steps need that feature.
template <std::derived_from<ITutorialStateProvider> Interface = ITutorialStateProvider>
class ScriptedTutorial : public Interface, public IInitializable {
public:
    using Deps = ScriptedTutorialDeps;

    void Initialize() override { _tutorialModel.Initialize(); }
    const ITutorialState& State() const final { return _tutorialModel; }

protected:
    ScriptedTutorial(const TutorialModelFactory& factory, TutorialType type)
        : _tutorialModel(factory.Create(type, [this](TutorialScript& script) { Write(script); })) {}

    virtual void Write(TutorialScript& script) const = 0;

    TutorialModel _tutorialModel;
};

}  // namespace homeroom
