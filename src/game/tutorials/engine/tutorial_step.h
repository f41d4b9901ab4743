#pragma once

#include <memory>
#include <vector>

#include "platform/rx/subject.h"

namespace homeroom {

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    /// May emit during `Start`, and more than once.
    virtual rx::Observable<> OnCompleted() const = 0;
    /// Whatever the step begins goes into `stepDisposer`, which ends when the tutorial moves on.
    virtual void Start(IDisposer& stepDisposer) = 0;
};

/// The first step of every tutorial. It completes when the tutorial is due.
class IStartTutorialStep : public ITutorialStep {
public:
    /// False completes the tutorial without any further step.
    virtual bool CanContinueTutorial() const = 0;
};

/// The last step of every tutorial.
class IEndTutorialStep : public ITutorialStep {};

class IRestartTutorialStep : public ITutorialStep {
public:
    virtual rx::Observable<> OnRestartRequired() const = 0;
};

using TutorialSteps = std::vector<std::shared_ptr<ITutorialStep>>;

/// The base of every step.
template <std::derived_from<ITutorialStep> Contract = ITutorialStep>
class TutorialStep : public Contract {
public:
    rx::Observable<> OnCompleted() const final { return _onCompleted; }

protected:
    void Complete() const { _onCompleted.OnNext(); }

    template <class T>
    void CompleteOn(const rx::Observable<T>& trigger, IDisposer& stepDisposer) const {
        trigger.Subscribe([this] { Complete(); }).AddTo(stepDisposer);
    }

private:
    rx::Subject<> _onCompleted;
};

}  // namespace homeroom
