#pragma once

#include <any>

#include "core/promises/promise.h"
#include "platform/rx/property.h"

namespace homeroom {

/// What a call tells its caller, whatever the type of its result. It outlives the attempts. Copies share it.
struct ServerCallCallbacks {
    /// True while an attempt is out; false while the call waits for its turn.
    rx::Property<bool> IsSent;
    rx::Property<float> Progress;
    rx::Subject<> Timeouts;
    /// Empty for a success without a result.
    rx::Property<std::any> Result{rx::NoValue};
    rx::Property<Error> FinalError{rx::NoValue};
    /// Ends with the call, and takes the handlers with it.
    rx::CompositeDisposable Lifetime;
};

/// The caller's handle to a queued call, which ends in one success or one error. A handler that comes late still
/// hears that the call was sent, its progress and its outcome; only time-outs are not remembered.
template <class TResult>
class ServerCall {
public:
    explicit ServerCall(ServerCallCallbacks callbacks) : _callbacks(std::move(callbacks)) {}

    /// Once for each attempt.
    const ServerCall& OnSent(std::function<void()> handler) const {
        return Register(_callbacks.IsSent.Where(std::identity()), std::move(handler));
    }
    const ServerCall& OnProgress(std::function<void(float)> handler) const {
        return Register(_callbacks.Progress, std::move(handler));
    }
    /// Once for each attempt that stalls, whether or not another follows.
    const ServerCall& OnTimeout(std::function<void()> handler) const {
        return Register(_callbacks.Timeouts, std::move(handler));
    }
    const ServerCall& OnError(std::function<void(const Error&)> handler) const {
        return Register(_callbacks.FinalError, std::move(handler));
    }
    const ServerCall& OnSuccess(std::function<void(const TResult&)> handler, bool triggerOnNullResult = false) const {
        return Register(_callbacks.Result, [=](const std::any& result) {
            if (result.has_value()) return handler(std::any_cast<const TResult&>(result));
            if (triggerOnNullResult) handler({});
        });
    }

    /// The same call with another result. A missing result is not mapped.
    template <class F, class TOther = std::invoke_result_t<F&, const TResult&>>
    ServerCall<TOther> Select(F map) const {
        ServerCallCallbacks mapped = _callbacks;
        mapped.Result = rx::Property<std::any>(rx::NoValue);
        Register(_callbacks.Result, [map, target = mapped.Result](const std::any& result) {
            target.SetValue(result.has_value() ? std::any(map(std::any_cast<const TResult&>(result))) : std::any());
        });
        return ServerCall<TOther>(mapped);
    }

    Promise<TResult> ToPromise() const {
        const Resolver<TResult> resolver;
        OnSuccess([resolver](const TResult& result) { resolver.Resolve(result); }, true);
        OnError([resolver](const Error& error) { resolver.Reject(error); });
        return resolver.GetPromise();
    }

private:
    template <class T, class F>
    const ServerCall& Register(const rx::Observable<T>& notifications, F handler) const {
        auto lifetime = _callbacks.Lifetime;
        notifications.Subscribe(std::move(handler)).AddTo(lifetime);
        return *this;
    }

    ServerCallCallbacks _callbacks;
};

}  // namespace homeroom
