/*
 * Offers a single flag for the whole introduction, so that a feature can wait for it without
 * knowing the separate tutorials or how their completion is stored.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

class ITutorialPoolPersistence;

class IIntroductionTutorialCollection {
public:
    virtual ~IIntroductionTutorialCollection() = default;

    /// True once all four introductions are over.
    virtual rx::ReadOnlyProperty<bool> IsCompleted() const = 0;
};

struct IntroductionTutorialCollectionDeps {
    ITutorialPoolPersistence& _tutorials;
    IDisposer& _disposer;
};

class IntroductionTutorialCollection final : public IIntroductionTutorialCollection {
public:
    using Deps = IntroductionTutorialCollectionDeps;
    explicit IntroductionTutorialCollection(Deps deps);

    rx::ReadOnlyProperty<bool> IsCompleted() const override { return _isCompleted; }

private:
    // Assigned in the constructor's body, so it is default-constructed first.
    rx::ReadOnlyProperty<bool> _isCompleted;
};

}  // namespace homeroom
