#pragma once

#include "game/tutorials/script/scripted_tutorial.h"

/// Tutorials of a single dialog, which explain a feature when the player first meets it.
namespace homeroom {

class AdBoostHudButtonView;

class StatisticsTutorialModel final : public ScriptedTutorial<> {
public:
    explicit StatisticsTutorialModel(Deps deps) : ScriptedTutorial(deps._factory, TutorialType::StatisticsTutorial) {}

private:
    void Write(TutorialScript& script) const override;
};

struct AdBoostTutorialModelDeps {
    TutorialModelFactory& _factory;
    AdBoostHudButtonView& _hudButton;
};

class AdBoostTutorialModel final : public ScriptedTutorial<>, private AdBoostTutorialModelDeps {
public:
    using Deps = AdBoostTutorialModelDeps;
    explicit AdBoostTutorialModel(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::AdBoostTutorial), Deps(deps) {}

private:
    void Write(TutorialScript& script) const override;
};

}  // namespace homeroom
