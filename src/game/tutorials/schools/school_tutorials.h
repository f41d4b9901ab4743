/*
 * Declares one model per tutorial, each of which only names its type and writes its script;
 * initialisation and state come from `ScriptedTutorial`.
 */
#pragma once

#include "game/tutorials/script/scripted_tutorial.h"

/// Two pairs of tutorials. The first of each leads to a button that reloads the level; the second greets the player
/// on the other side.
namespace homeroom {

class SchoolOverviewButtonView;

// `_hudButton` is meant for `Write`, not for the base constructor: `ScriptedTutorial` is built
// before this struct, so a script written there would read a reference not yet bound.
struct SchoolOverviewTutorialDeps {
    TutorialModelFactory& _factory;
    SchoolOverviewButtonView& _hudButton;
};

class SwitchSchoolsTutorialModel final : public ScriptedTutorial<>, private SchoolOverviewTutorialDeps {
public:
    using Deps = SchoolOverviewTutorialDeps;
    explicit SwitchSchoolsTutorialModel(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::SwitchSchoolsTutorial), Deps(deps) {}

private:
    void Write(TutorialScript& script) const override;
};

// `Deps` here is the one inherited from `ScriptedTutorial`, with the factory alone, as an arrival
// points at no HUD button.
class SwitchSchoolsTutorial2Model final : public ScriptedTutorial<> {
public:
    explicit SwitchSchoolsTutorial2Model(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::SwitchSchoolsTutorial2) {}

private:
    void Write(TutorialScript& script) const override;
};

// Shares its dependencies and script with `SwitchSchoolsTutorialModel`; only the arguments in
// `Write` tell them apart.
class PrestigeSchoolsTutorialModel final : public ScriptedTutorial<>, private SchoolOverviewTutorialDeps {
public:
    using Deps = SchoolOverviewTutorialDeps;
    explicit PrestigeSchoolsTutorialModel(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::PrestigeSchoolsTutorial), Deps(deps) {}

private:
    void Write(TutorialScript& script) const override;
};

class PrestigeSchoolsTutorial2Model final : public ScriptedTutorial<> {
public:
    explicit PrestigeSchoolsTutorial2Model(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::PrestigeSchoolsTutorial2) {}

private:
    void Write(TutorialScript& script) const override;
};

}  // namespace homeroom
