#pragma once

#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

/// Whether the player gets to see the missions. They run, and count, from the first day either way.
class IMissionsUnlockModel {
public:
    virtual ~IMissionsUnlockModel() = default;
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
};

struct MissionsUnlockModelDeps {
    ITutorialPoolPersistence& _tutorials;
};

class MissionsUnlockModel final : public IMissionsUnlockModel, private MissionsUnlockModelDeps {
public:
    using Deps = MissionsUnlockModelDeps;
    explicit MissionsUnlockModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<bool> IsUnlocked() const override {
        return _tutorials[TutorialType::Introduction2Tutorial].IsCompleted();
    }
};

}  // namespace homeroom
