/*
 * Declares the container for progression shortcuts. Most of its buttons pass straight to an
 * injected model, while creating staff also uses the modifiers kept here.
 */
#pragma once

#include "game/characters/stats/student_stat_kind.h"
#include "platform/base/ordered_map.h"
#include "ui/debug/console/cheat_options.h"

namespace homeroom {

class ICheatProgressModel;
class IConstructableAreaModelRepository;
class IExamsFrequencyCheats;
class IStaffHiringModelCheats;
class IStaffPersistenceRepository;

struct QuickDebugCheatsContainerDeps {
    IStaffPersistenceRepository& _staff;
    IStaffHiringModelCheats& _hiring;
    IExamsFrequencyCheats& _exams;
    IConstructableAreaModelRepository& _constructions;
    ICheatProgressModel& _progress;
};

/// Short cuts through the progression.
class QuickDebugCheatsContainer final : public ICheatContainer, private QuickDebugCheatsContainerDeps {
public:
    using Deps = QuickDebugCheatsContainerDeps;
    explicit QuickDebugCheatsContainer(Deps deps) : Deps(deps) {}

    void AddOptions(CheatOptions& options) override;

private:
    void CreateNewStaff();
    void FinishConstruction();

    // Gets its entries in AddOptions and is not cleared by creating staff, so the same values
    // apply to the next teacher as well.
    OrderedMap<StudentStatKind, int> _newStaffModifiers;
};

}  // namespace homeroom
