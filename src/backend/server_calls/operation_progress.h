#pragma once

#include <algorithm>

#include "core/promises/promise.h"
#include "platform/rx/property.h"

namespace homeroom {

template <class T>
class Progression;

/// What an operation has reported so far: a late subscriber still learns everything. Copies share it.
template <class T>
class OperationProgress {
public:
    using Value = T;

    /// Calls `creator` at once with a `Progression<T>`. What it throws becomes the error.
    template <class F>
    static OperationProgress Create(F&& creator) {
        const Progression<T> process;
        try {
            creator(process);
        } catch (...) {
            process.OnError(std::current_exception());
        }
        return process;
    }

    rx::Observable<> Start() const { return _start; }
    /// From 0 to 1.
    rx::ReadOnlyProperty<float> Progress() const { return _progress; }
    rx::Observable<T> Success() const { return _success; }
    rx::Observable<homeroom::Error> Error() const { return _error; }

    template <class F, class S = std::invoke_result_t<F&, const T&>>
    OperationProgress<S> Select(F map, IDisposer& disposer) const {
        return OperationProgress<S>::Create([&](const Progression<S>& next) {
            ForwardProgress(next, 0, 1, disposer);
            ForwardError(next, disposer);
            _success.Subscribe([next, map](const T& value) { next.OnSuccess(map(value)); }).AddTo(disposer);
        });
    }

    /// This operation as the first half of the progress, and the one that `continuation` makes of its result as the
    /// second.
    template <class F, class S = typename std::invoke_result_t<F&, const T&>::Value>
    OperationProgress<S> ContinueWith(F continuation, IDisposer& disposer) const {
        return OperationProgress<S>::Create([&](const Progression<S>& next) {
            ForwardProgress(next, 0, Half, disposer);
            ForwardError(next, disposer);
            const auto goOn = [=, &disposer](const T& value) { continuation(value).ForwardTo(next, disposer, Half); };
            _success.Subscribe(goOn).AddTo(disposer);
        });
    }

    /// After an error, goes on with the operation that `fallback` makes, as the second half of the progress.
    OperationProgress ToFallback(std::function<OperationProgress()> fallback, IDisposer& disposer) const {
        return Create([&](const Progression<T>& next) {
            ForwardProgress(next, 0, 1, disposer);
            ForwardSuccess(next, disposer);
            _error.Subscribe([=, &disposer] { fallback().ForwardTo(next, disposer, Half); }).AddTo(disposer);
        });
    }

    /// Repeats every report to `next`, with the progress running from `from` to 1.
    void ForwardTo(const Progression<T>& next, IDisposer& disposer, float from = 0) const {
        ForwardProgress(next, from, 1, disposer);
        ForwardError(next, disposer);
        ForwardSuccess(next, disposer);
    }

protected:
    OperationProgress() = default;

    rx::Property<Unit> _start{rx::NoValue};
    rx::Property<float> _progress;
    rx::Property<T> _success{rx::NoValue};
    rx::Property<homeroom::Error> _error{rx::NoValue};

private:
    static constexpr float Half = 0.5F;

    template <class S>
    void ForwardProgress(const Progression<S>& next, float from, float to, IDisposer& disposer) const {
        _start.Subscribe([next] { next.OnStart(); }).AddTo(disposer);
        _progress.Subscribe([=](float progress) { next.OnProgress(std::lerp(from, to, progress)); }).AddTo(disposer);
    }

    template <class S>
    void ForwardError(const Progression<S>& next, IDisposer& disposer) const {
        _error.Subscribe([next](const homeroom::Error& error) { next.OnError(error); }).AddTo(disposer);
    }

    void ForwardSuccess(const Progression<T>& next, IDisposer& disposer) const {
        _success.Subscribe([next](const T& value) { next.OnSuccess(value); }).AddTo(disposer);
    }
};

/// The side of an operation's progress that reports.
template <class T>
class Progression final : public OperationProgress<T> {
public:
    void OnStart() const { this->_start.SetValue({}); }
    void OnProgress(float progress) const { this->_progress.SetValue(std::clamp(progress, 0.0F, 1.0F)); }
    void OnSuccess(T result) const {
        OnProgress(1);
        this->_success.SetValue(std::move(result));
    }
    void OnError(const Error& error) const { this->_error.SetValue(error); }
};

template <class T>
OperationProgress<T> ToProgress(const Promise<T>& promise) {
    const Progression<T> process;
    promise.Then(
        [process](const T& value) {
            process.OnStart();
            process.OnSuccess(value);
        },
        [process](const Error& error) {
            process.OnStart();
            process.OnProgress(1);
            process.OnError(error);
        });
    return process;
}

/// A rejection is not reported: the operation that `fallback` makes takes over.
template <class T, class F>
OperationProgress<T> ToProgressWithFallback(const Promise<T>& promise, F fallback, IDisposer& disposer) {
    const Progression<T> process;
    promise.TiedTo(disposer).Then(
        [process](const T& value) {
            process.OnStart();
            process.OnSuccess(value);
        },
        [=, &disposer] { fallback().ForwardTo(process, disposer); });
    return process;
}

}  // namespace homeroom
