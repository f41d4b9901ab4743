#pragma once

#include "game/tutorials/tutorial_type.h"
#include "platform/rx/property.h"

namespace homeroom {

/// How far one tutorial has come.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;

    virtual TutorialType TutorialId() const = 0;
    /// 0 until the tutorial has passed its start step.
    virtual rx::ReadOnlyProperty<int> StepIndex() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsCompleted() const = 0;

    /// True between the tutorial's start and its completion.
    rx::Observable<bool> IsInProgress() const;
};

class ITutorialStateProvider {
public:
    virtual ~ITutorialStateProvider() = default;

    virtual const ITutorialState& State() const = 0;
};

/// The tutorials whose state other features follow.
class IIntroduction1TutorialModel : public ITutorialStateProvider {};
class IStaffTutorialModel : public ITutorialStateProvider {};
class IJanitorTutorialModel : public ITutorialStateProvider {};

}  // namespace homeroom
