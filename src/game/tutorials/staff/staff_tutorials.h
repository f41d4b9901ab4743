#pragma once

#include "game/tutorials/script/scripted_tutorial.h"

/// The tutorials that hire someone for a room that has just been opened. Only the first school has them.
namespace homeroom {

class IProgressModel;
struct StaffConfig;

struct StaffTutorialModelDeps {
    TutorialModelFactory& _factory;
    const StaffConfig& _staffConfig;
};

/// Builds the teachers' room, and finds the second classroom a teacher.
class StaffTutorialModel final : public ScriptedTutorial<IStaffTutorialModel>, private StaffTutorialModelDeps {
public:
    using Deps = StaffTutorialModelDeps;
    explicit StaffTutorialModel(Deps deps) : ScriptedTutorial(deps._factory, TutorialType::StaffTutorial), Deps(deps) {}

private:
    void Write(TutorialScript& script) const override;
};

struct JanitorTutorialModelDeps {
    TutorialModelFactory& _factory;
    IProgressModel& _progress;
};

/// Finds the hallway a janitor.
class JanitorTutorialModel final : public ScriptedTutorial<IJanitorTutorialModel>, private JanitorTutorialModelDeps {
public:
    using Deps = JanitorTutorialModelDeps;
    explicit JanitorTutorialModel(Deps deps)
        : ScriptedTutorial(deps._factory, TutorialType::JanitorTutorial), Deps(deps) {}

private:
    void Write(TutorialScript& script) const override;
};

}  // namespace homeroom
