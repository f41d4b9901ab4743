#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "core/promises/promise_state.h"
#include "platform/base/type_name.h"
#include "platform/rx/observable.h"
#include "platform/text/format.h"

namespace homeroom {

template <class A = Unit, class E = Error>
class Promise;
template <class A = Unit, class E = Error>
class DisposablePromise;

namespace detail {

template <class T>
std::string DescribeOutcome(const void* payload, bool isRejection) {
    const auto& outcome = *static_cast<const T*>(payload);
    if constexpr (std::same_as<T, Error>) {
        return MessageOf(outcome);
    } else if constexpr (text::Writable<T>) {
        // A value may be a token, which does not belong in a log.
        if (isRejection || std::is_scalar_v<T>) return text::ToString(outcome);
    } else if constexpr (requires { text::ToString(*outcome); }) {
        if (isRejection && outcome) return text::ToString(*outcome);
    }
    return TypeName<T>();
}

/// Calls a callback as a stream would; one that returns nothing gives `Unit`.
template <class F, class T>
auto CallWithOutcome(F& callback, const T& outcome) {
    if constexpr (std::is_void_v<rx::detail::Result<F, T>>) {
        rx::detail::Call(callback, outcome);
        return Unit{};
    } else {
        return rx::detail::Call(callback, outcome);
    }
}

template <class F, class T>
using OutcomeResult = decltype(CallWithOutcome(std::declval<F&>(), std::declval<const T&>()));

template <class T, class F>
PromiseState::Callback EraseCallback(F callback) {
    return [callback = std::move(callback)](const void* outcome) mutable {
        CallWithOutcome(callback, *static_cast<const T*>(outcome));
    };
}

}  // namespace detail

/// The side of a promise that settles it. Copies settle the same promise, and only the first outcome counts.
template <class A = Unit, class E = Error>
class Resolver {
public:
    void Resolve(A value) const { Settle(false, std::move(value)); }
    void Resolve() const
        requires std::same_as<A, Unit>
    {
        Resolve({});
    }
    /// Throws `PromiseException`, and settles nothing, if the promise has callbacks but none for a rejection.
    void Reject(E reason) const { Settle(true, std::move(reason)); }

    Promise<A, E> GetPromise() const { return Promise<A, E>(_state); }

private:
    template <class T>
    void Settle(bool isRejection, T outcome) const {
        detail::PromiseState::Settle(
            _state, {isRejection, std::make_shared<T>(std::move(outcome)), &detail::DescribeOutcome<T>});
    }

    std::shared_ptr<detail::PromiseState> _state = std::make_shared<detail::PromiseState>();
};

/// The one outcome of an operation: a value `A` or a reason `E`. Copies share it.
/// Callbacks run inside the call that settles the promise or attaches them, and may leave out their parameter.
template <class A, class E>
class Promise {
public:
    using Value = A;

    /// Calls `executor` at once with a `Resolver<A, E>`. Where the reason is an `Error`, what it throws rejects.
    template <class F>
    static Promise Create(F&& executor) {
        const Resolver<A, E> resolver;
        if constexpr (std::same_as<E, Error>) {
            try {
                executor(resolver);
            } catch (...) {
                resolver.Reject(std::current_exception());
            }
        } else {
            executor(resolver);
        }
        return resolver.GetPromise();
    }

    static Promise Resolve(A value) {
        const Resolver<A, E> resolver;
        resolver.Resolve(std::move(value));
        return resolver.GetPromise();
    }

    static Promise Resolve()
        requires std::same_as<A, Unit>
    {
        return Resolve({});
    }

    static Promise Reject(E reason) {
        const Resolver<A, E> resolver;
        resolver.Reject(std::move(reason));
        return resolver.GetPromise();
    }

    /// Attaches callbacks and returns this same promise. Without `onReject`, a rejected promise throws here.
    template <class F>
    Promise Then(F onResolve) const {
        return Attach(detail::EraseCallback<A>(std::move(onResolve)), nullptr);
    }

    template <class F, class G>
    Promise Then(F onResolve, G onReject) const {
        return Attach(detail::EraseCallback<A>(std::move(onResolve)), detail::EraseCallback<E>(std::move(onReject)));
    }

    template <class G>
    Promise Handle(G onReject) const {
        return Then([] {}, std::move(onReject));
    }

    /// Runs `action` on either outcome, so a rejection counts as handled.
    Promise Finally(const std::function<void()>& action) const { return Then(action, action); }

    /// Settles `resolver` with this promise's outcome.
    void Forward(const Resolver<A, E>& resolver) const {
        Then([resolver](const A& value) { resolver.Resolve(value); }, RejectionOf(resolver));
    }

    /// A promise of what `map` makes of the value. A rejection passes through, unless `catchReject` maps it too.
    template <class F, class... G>
    auto ThenSelect(F map, G... catchReject) const {
        using B = detail::OutcomeResult<F, A>;
        return Derive<B>([](const Resolver<B, E>& next, B value) { next.Resolve(std::move(value)); }, std::move(map),
                         std::move(catchReject)...);
    }

    /// Like `ThenSelect`, for callbacks that return a promise: the result settles as that one does.
    template <class F, class... G>
    auto ThenContinueWith(F next, G... catchReject) const {
        using B = typename detail::OutcomeResult<F, A>::Value;
        return Derive<B>([](const Resolver<B, E>& resolver, const Promise<B, E>& inner) { inner.Forward(resolver); },
                         std::move(next), std::move(catchReject)...);
    }

    /// A promise that always resolves: with the value, or with what `catchReject` makes of the reason.
    template <class G>
    Promise Catch(G catchReject) const {
        return ThenSelect([](const A& value) { return value; }, std::move(catchReject));
    }

    /// A promise that follows this one until it is disposed.
    DisposablePromise<A, E> CreateDisposablePromise() const {
        const Resolver<A, E> resolver;
        Forward(resolver);
        return DisposablePromise<A, E>(resolver.GetPromise());
    }

    /// A promise that follows this one while `disposer` lasts: attach callbacks that capture `this` to it.
    Promise TiedTo(IDisposer& disposer) const { return CreateDisposablePromise().AddTo(disposer); }

    /// A promise that follows this one, or is rejected with a `TimeoutException` if the time passes first.
    Promise Timeout(TimeSpan timeout) const
        requires std::same_as<E, Error>
    {
        const Resolver<A, E> resolver;
        Forward(resolver);
        const auto timer = rx::Timer(timeout).Subscribe(
            [resolver] { resolver.Reject(MakeError<TimeoutException>("The operation has timed out.")); });
        return resolver.GetPromise().Finally([timer] { timer.Dispose(); });
    }

    /// Each subscriber gets the value and completion, or the error.
    rx::Observable<A> ToObservable() const
        requires std::same_as<E, Error>
    {
        return rx::Create<A>([source = *this](rx::Observer<A> observer) {
            const auto subscription = source.CreateDisposablePromise();
            subscription.Then(
                [observer](const A& value) {
                    observer.OnNext(value);
                    observer.OnCompleted();
                },
                [observer](const Error& error) { observer.OnError(error); });
            return subscription.AsDisposable();
        });
    }

protected:
    std::shared_ptr<detail::PromiseState> _state;

private:
    friend class Resolver<A, E>;

    explicit Promise(std::shared_ptr<detail::PromiseState> state) : _state(std::move(state)) {}

    Promise Attach(detail::PromiseState::Callback onResolve, detail::PromiseState::Callback onReject) const {
        // Copied first: a callback may end whatever holds this handle.
        Promise self(_state);
        detail::PromiseState::Then(_state, std::move(onResolve), std::move(onReject));
        return self;
    }

    template <class B>
    static auto RejectionOf(const Resolver<B, E>& resolver) {
        return [resolver](const E& reason) { resolver.Reject(reason); };
    }

    template <class B, class Settle, class F, class... G>
    Promise<B, E> Derive(Settle settle, F onResolve, G... onReject) const {
        return Promise<B, E>::Create([&](const Resolver<B, E>& next) {
            const auto through = [&]<class T>(std::type_identity<T>, auto callback) {
                return [next, settle, callback = std::move(callback)](const T& outcome) mutable {
                    settle(next, detail::CallWithOutcome(callback, outcome));
                };
            };
            auto resolved = through(std::type_identity<A>(), std::move(onResolve));
            if constexpr (sizeof...(G) == 0) {
                Then(std::move(resolved), RejectionOf(next));
            } else {
                Then(std::move(resolved), through(std::type_identity<E>(), std::move(onReject)...));
            }
        });
    }
};

/// A promise that can be cut off: once disposed, it drops its callbacks and ignores everything.
template <class A, class E>
class DisposablePromise : public Promise<A, E> {
public:
    void Dispose() const { detail::PromiseState::Dispose(this->_state); }

    rx::Disposable AsDisposable() const { return detail::PromiseState::DisposalOf(this->_state); }

    DisposablePromise AddTo(IDisposer& disposer) const {
        AsDisposable().AddTo(disposer);
        return *this;
    }

private:
    friend class Promise<A, E>;

    explicit DisposablePromise(Promise<A, E> promise) : Promise<A, E>(std::move(promise)) {}
};

}  // namespace homeroom
