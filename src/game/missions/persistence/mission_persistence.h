#pragma once

#include "game/missions/persistence/mission_savegame.h"
#include "platform/rx/property.h"

namespace homeroom {

/// How far one requirement has come. The record has to outlive it.
class MissionRequirementPersistence {
public:
    explicit MissionRequirementPersistence(MissionRequirementSavegame& savegame)
        : _savegame(savegame), _progress(savegame.Progress) {}

    int Id() const { return _savegame.Id; }
    rx::ReadOnlyProperty<double> Progress() const { return _progress; }
    void SetProgress(double progress) { _progress.SetValue(_savegame.Progress = progress); }
    const json::Value& CustomObj() const { return _savegame.CustomObj; }
    void SetCustomObject(json::Value value) { _savegame.CustomObj = std::move(value); }

private:
    MissionRequirementSavegame& _savegame;
    rx::Property<double> _progress;
};

using MissionRequirementPersistences = std::vector<MissionRequirementPersistence>;

MissionRequirementPersistences MakeRequirementPersistences(std::vector<MissionRequirementSavegame>& savegames);

/// The current mission of a bundle or a daily slot. Once it has been replaced, it no longer reaches the savegame.
class MissionPersistence {
public:
    /// Null for no record.
    static std::shared_ptr<MissionPersistence> Over(std::shared_ptr<MissionSavegame> savegame);
    explicit MissionPersistence(std::shared_ptr<MissionSavegame> savegame);

    int Id() const { return _savegame->Id; }
    MissionRequirementPersistences& MissionUnlockRequirementPersistences() { return _unlockRequirements; }
    MissionRequirementPersistences& MissionCompletionRequirementPersistences() { return _completionRequirements; }
    rx::ReadOnlyProperty<bool> Claimed() const { return _claimed; }
    void SetClaimed() { _claimed.SetValue(_savegame->Claimed = true); }

private:
    std::shared_ptr<MissionSavegame> _savegame;
    MissionRequirementPersistences _unlockRequirements;
    MissionRequirementPersistences _completionRequirements;
    rx::Property<bool> _claimed;
};

}  // namespace homeroom
