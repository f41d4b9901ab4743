/*
 * Keeps two independent switches, one for the request and one for the interruption, and publishes
 * the value that follows from them. Callers set the switches; blocking itself has no setter.
 */
#pragma once

#include "platform/rx/property.h"

namespace homeroom {

/// Whether taps are kept from the game. Neither the request nor the interruption counts its calls.
class ITutorialInputBlockerModel {
public:
    virtual ~ITutorialInputBlockerModel() = default;

    virtual rx::ReadOnlyProperty<bool> IsRequested() const = 0;
    /// Requested, and not interrupted.
    virtual rx::ReadOnlyProperty<bool> IsBlocking() const = 0;

    virtual void BlockInput() = 0;
    virtual void AllowInput() = 0;
    virtual void InterruptBlocking() = 0;
    virtual void ResumeBlocking() = 0;

    /// Interrupts until `disposer` ends.
    void InterruptWhile(IDisposer& disposer);
};

// Used in the constructor alone, to bound the life of the combined property.
struct TutorialInputBlockerModelDeps {
    IDisposer& _disposer;
};

class TutorialInputBlockerModel final : public ITutorialInputBlockerModel {
public:
    using Deps = TutorialInputBlockerModelDeps;
    explicit TutorialInputBlockerModel(Deps deps);

    rx::ReadOnlyProperty<bool> IsRequested() const override { return _isRequested; }
    rx::ReadOnlyProperty<bool> IsBlocking() const override { return _isBlocking; }

    void BlockInput() override { _isRequested.SetValue(true); }
    // Clears the request and leaves the interruption. After `InterruptBlocking`, `AllowInput` and
    // `BlockInput`, nothing is blocked until `ResumeBlocking`.
    void AllowInput() override { _isRequested.SetValue(false); }
    void InterruptBlocking() override { _isInterrupted.SetValue(true); }
    void ResumeBlocking() override { _isInterrupted.SetValue(false); }

private:
    rx::Property<bool> _isRequested;
    rx::Property<bool> _isInterrupted;
    // Must stay below the two flags: members are initialized in the order of declaration, and this
    // one is built from both.
    rx::ReadOnlyProperty<bool> _isBlocking;
};

}  // namespace homeroom
