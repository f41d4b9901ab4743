/*
 * Tells whether the advert boost is open to the player by passing on one tutorial's completion.
 */
#pragma once

#include "game/tutorials/persistence/tutorial_persistence.h"

namespace homeroom {

class IAdBoostUnlockModel {
public:
    virtual ~IAdBoostUnlockModel() = default;
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
};

struct AdBoostUnlockModelDeps {
    ITutorialPoolPersistence& _tutorials;
};

/// The advert boost comes with the end of the introduction.
class AdBoostUnlockModel final : public IAdBoostUnlockModel, private AdBoostUnlockModelDeps {
public:
    using Deps = AdBoostUnlockModelDeps;
    explicit AdBoostUnlockModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<bool> IsUnlocked() const override {
        // Hands on the tutorial's own property and stores no flag, so there is no second state to
        // keep in step.
        return _tutorials[TutorialType::Introduction4Tutorial].IsCompleted();
    }
};

}  // namespace homeroom
