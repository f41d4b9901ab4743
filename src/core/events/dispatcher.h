#pragma once

#include "platform/rx/observable.h"

namespace homeroom {

class Loop;

/// The frames and the application's comings and goings. No feature has an update loop of its own.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    /// True when the application goes to the background, false when it returns.
    virtual rx::Observable<bool> OnApplicationPause() const = 0;
    rx::Observable<> OnApplicationPauseEnter() const;
    rx::Observable<> OnApplicationPauseLeave() const;
    virtual rx::Observable<> OnApplicationQuit() const = 0;

    virtual rx::Observable<> EveryUpdate() const = 0;
    virtual rx::Observable<> EveryLateUpdate() const = 0;
    virtual rx::Observable<> EveryFixedUpdate() const = 0;
    /// The number of the frame under way, and between frames, where the window's input arrives, of the next one.
    virtual int64_t FrameCount() const = 0;
};

struct ReactiveDispatcherDeps {
    Loop& _loop;
};

class ReactiveDispatcher final : public IDispatcher, private ReactiveDispatcherDeps {
public:
    using Deps = ReactiveDispatcherDeps;
    explicit ReactiveDispatcher(Deps deps) : Deps(deps) {}

    rx::Observable<bool> OnApplicationPause() const override;
    rx::Observable<> OnApplicationQuit() const override;
    rx::Observable<> EveryUpdate() const override;
    rx::Observable<> EveryLateUpdate() const override;
    rx::Observable<> EveryFixedUpdate() const override;
    int64_t FrameCount() const override;
};

}  // namespace homeroom
