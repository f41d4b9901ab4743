/*
 * Declares the container behind the button that skips the introduction.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class ICheatIntroductionTutorialModel;
class ITutorialDialogController;

struct TutorialCheatContainerDeps {
    ITutorialDialogController& _dialog;
    // Holds all bound introductions, so another one is skipped too without a change to this class.
    di::All<ICheatIntroductionTutorialModel> _introductions;
};

class TutorialCheatContainer final : public ICheatContainer, private TutorialCheatContainerDeps {
public:
    using Deps = TutorialCheatContainerDeps;
    explicit TutorialCheatContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;
};

}  // namespace homeroom
