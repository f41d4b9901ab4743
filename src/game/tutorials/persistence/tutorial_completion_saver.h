#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IDisposer;
class ISavegameScheduler;
class ITutorialStateProvider;

struct TutorialCompletionSaverDeps {
    di::All<ITutorialStateProvider> _tutorials;
    IDisposer& _disposer;
    ISavegameScheduler& _savegameScheduler;
};

/// Saves the game as soon as a tutorial is completed.
class TutorialCompletionSaver final : public IInitializable, private TutorialCompletionSaverDeps {
public:
    using Deps = TutorialCompletionSaverDeps;
    explicit TutorialCompletionSaver(Deps deps) : Deps(std::move(deps)) {}

    void Initialize() override;
};

}  // namespace homeroom
