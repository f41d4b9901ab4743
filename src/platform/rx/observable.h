#pragma once

#include <algorithm>
#include <tuple>
#include <type_traits>

#include "platform/rx/stream.h"

namespace homeroom {

/// The value of an event that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace rx {

template <class T>
class Observable;
template <class T>
class ReadOnlyProperty;

/// Two values in a row, from `Pairwise`.
template <class T>
struct Pair {
    T Previous;
    T Current;
};

namespace detail {

/// Calls a callback with the value, with nothing if it takes nothing, or with a tuple's elements.
template <class F, class T>
decltype(auto) Call(F& callback, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        return std::invoke(callback, value);
    } else if constexpr (std::is_invocable_v<F&>) {
        return callback();
    } else {
        static_assert(requires { std::tuple_size<T>::value; }, "The callback cannot take this stream's values");
        return std::apply(callback, value);
    }
}

template <class F, class T>
using Result = std::decay_t<decltype(Call(std::declval<F&>(), std::declval<const T&>()))>;

template <class T, class F>
struct TypedHandler final : Handler {
    explicit TypedHandler(F callback) : Callback(std::move(callback)) {}
    void Run(const void* value) override { Call(Callback, *static_cast<const T*>(value)); }
    F Callback;
};

template <class T, class F>
struct TypedStep final : Step {
    explicit TypedStep(F body) : Body(std::move(body)) {}
    void Run(const void* value, Output& output) override { Body(*static_cast<const T*>(value), output); }
    Step* Clone() const override { return new TypedStep(*this); }
    F Body;
};

template <class U>
void Emit(Output& output, const U& value) {
    output.Emit(&value);
}

}  // namespace detail

/// A stream of values: a cheap handle that may be copied and may outlive its source.
///
/// A callback may take the value, nothing, or a tuple's elements. What an operator's callback throws fails the stream;
/// what a subscriber throws reaches whoever emitted. An error that nobody handles is logged.
template <class T = Unit>
class Observable {
public:
    using ValueType = T;

    /// Never emits.
    Observable() = default;
    explicit Observable(detail::Stream stream) : _stream(std::move(stream)) {}

    template <class F>
    [[nodiscard]] Disposable Subscribe(F onNext) const {
        return detail::Subscribe(_stream, new detail::TypedHandler<T, F>(std::move(onNext)));
    }

    template <class F>
    [[nodiscard]] Disposable Subscribe(F onNext, std::function<void(const Error&)> onError,
                                       std::function<void()> onCompleted = nullptr) const {
        return detail::Subscribe(_stream, new detail::TypedHandler<T, F>(std::move(onNext)), std::move(onError),
                                 std::move(onCompleted));
    }

    /// Runs the stream for its effects.
    [[nodiscard]] Disposable Subscribe() const {
        return Subscribe([] {});
    }

    template <class F>
    auto Select(F selector) const {
        using U = detail::Result<F, T>;
        return Lift<U>([selector = std::move(selector)](const T& value, detail::Output& output) mutable {
            detail::Emit<U>(output, detail::Call(selector, value));
        });
    }

    template <class F>
    Observable Where(F predicate) const {
        return Lift<T>([predicate = std::move(predicate)](const T& value, detail::Output& output) mutable {
            if (detail::Call(predicate, value)) output.Emit(&value);
        });
    }

    template <class F>
    Observable Do(F action) const {
        return Lift<T>([action = std::move(action)](const T& value, detail::Output& output) mutable {
            detail::Call(action, value);
            output.Emit(&value);
        });
    }

    /// Emits the running result of `accumulate(result, value)`.
    template <class U, class F>
    Observable<U> Scan(U seed, F accumulate) const {
        return Lift<U>([=](const T& value, detail::Output& output) mutable {
            seed = accumulate(seed, value);
            detail::Emit(output, U(seed));
        });
    }

    Observable<Unit> AsUnit() const {
        return Select([] { return Unit{}; });
    }

    Observable<Pair<T>> Pairwise() const {
        return Lift<Pair<T>>([last = std::optional<T>()](const T& value, detail::Output& output) mutable {
            if (auto previous = std::exchange(last, std::optional<T>(std::in_place, value))) {
                detail::Emit(output, Pair<T>{std::move(*previous), value});
            }
        });
    }

    Observable DistinctUntilChanged() const {
        return Where([last = std::optional<T>()](const T& value) mutable {
            if (last && *last == value) return false;
            last.emplace(value);
            return true;
        });
    }

    /// Drops every value that came before. Meant for streams with few different values.
    Observable Distinct() const {
        return Where([seen = std::vector<T>()](const T& value) mutable {
            if (std::find(seen.begin(), seen.end(), value) != seen.end()) return false;
            seen.push_back(value);
            return true;
        });
    }

    Observable Skip(int count) const { return Observable(detail::Skip(_stream, count)); }
    Observable Take(int count) const { return Observable(detail::Take(_stream, count)); }

    template <class F>
    Observable SkipWhile(F predicate) const {
        return Where([predicate = std::move(predicate), open = false](const T& value) mutable {
            return open = open || !detail::Call(predicate, value);
        });
    }

    template <class F>
    Observable TakeWhile(F predicate) const {
        return Lift<T>([predicate = std::move(predicate)](const T& value, detail::Output& output) mutable {
            if (detail::Call(predicate, value)) return output.Emit(&value);
            output.Emitted = true;
            output.Target.Complete();
        });
    }

    template <class U>
    Observable TakeUntil(const Observable<U>& stop) const {
        return Observable(detail::TakeUntil(_stream, stop.Untyped()));
    }

    /// Like `Take(1)`, but fails if the stream completes without a value.
    Observable First() const { return Observable(detail::First(_stream)); }

    template <class F>
    Observable First(F predicate) const {
        return Where(std::move(predicate)).First();
    }

    /// The last value, if there was one, when the stream completes.
    Observable Last() const { return Observable(detail::Last(_stream, detail::MakeBoxOf<T>)); }

    Observable StartWith(const T& value) const {
        return Observable(detail::Concat(detail::Return(detail::MakeBoxOf<T>(&value)), _stream));
    }

    Observable Merge(const Observable& other) const { return Observable(detail::Merge({_stream, other._stream})); }
    Observable Concat(const Observable& next) const { return Observable(detail::Concat(_stream, next._stream)); }

    /// Follows every stream that `selector` returns.
    template <class F>
    auto SelectMany(F selector) const {
        return Flatten(std::move(selector), detail::MergeAll);
    }

    /// Follows only the latest stream that `selector` returns.
    template <class F>
    auto SelectSwitch(F selector) const {
        return Flatten(std::move(selector), detail::Switch);
    }

    /// On a stream of streams: follows only the latest.
    auto Switch() const {
        return SelectSwitch([](const T& inner) { return inner; });
    }

    /// When this stream completes, goes on with the stream that `selector` makes of its last value.
    template <class F>
    auto ContinueWith(F selector) const {
        return Last().SelectMany(std::move(selector));
    }

    /// Goes on with the stream that `recover` makes of an error.
    Observable Catch(std::function<Observable(const Error&)> recover) const {
        return Observable(detail::Catch(
            _stream, [recover = std::move(recover)](const Error& error) { return recover(error)._stream; }));
    }

    /// Runs `action` when the subscription ends, however it ends.
    Observable Finally(std::function<void()> action) const {
        return Observable(detail::Finally(_stream, std::move(action)));
    }

    /// Passes a value, then drops those that follow within `window`.
    Observable ThrottleFirst(TimeSpan window, Clock clock = Clock::Unscaled) const {
        return Observable(detail::ThrottleFirst(_stream, window, clock));
    }

    /// Passes a value once no other has followed it for `quiet`.
    Observable Throttle(TimeSpan quiet, Clock clock = Clock::Unscaled) const {
        return Observable(detail::Throttle(_stream, detail::MakeBoxOf<T>, quiet, clock));
    }

    /// Fails with a `TimeoutException` when the next value takes longer than `limit`.
    Observable Timeout(TimeSpan limit, Clock clock = Clock::Unscaled) const {
        return Observable(detail::Timeout(_stream, limit, clock));
    }

    Observable Delay(TimeSpan delay, Clock clock = Clock::Unscaled) const {
        return Observable(detail::Delay(_stream, detail::MakeBoxOf<T>, delay, clock));
    }

    Observable DelayFrame(int frames) const {
        return Observable(detail::DelayFrame(_stream, detail::MakeBoxOf<T>, frames));
    }

    /// A property that follows this stream until `disposer` ends, and has no value until the stream emits.
    /// Defined in property.h.
    ReadOnlyProperty<T> ToReadOnlyProperty(IDisposer& disposer) const;

    const detail::Stream& Untyped() const { return _stream; }

protected:
    detail::Stream _stream;

private:
    template <class U, class F>
    Observable<U> Lift(F body) const {
        return Observable<U>(detail::Lift(_stream, new detail::TypedStep<T, F>(std::move(body))));
    }

    template <class F>
    auto Flatten(F selector, detail::Stream (*flatten)(const detail::Stream&)) const {
        const auto streams = Select([selector = std::move(selector)](const T& value) mutable -> detail::Stream {
            return detail::Call(selector, value).Untyped();
        });
        return Observable<typename detail::Result<F, T>::ValueType>(flatten(streams.Untyped()));
    }
};

/// The emitting end of one subscription to a stream made by `Create`.
template <class T = Unit>
class Observer {
public:
    explicit Observer(detail::Sink& sink) : _sink(&sink) {}

    void OnNext(const T& value) const { _sink->Next(&value); }
    void OnError(const Error& error) const { _sink->Fail(error); }
    void OnCompleted() const { _sink->Complete(); }

private:
    detail::Ref<detail::Sink> _sink;
};

/// A stream that calls `onSubscribe(Observer<T>)` for each subscriber. What that returns ends with the subscription.
template <class T, class F>
Observable<T> Create(F onSubscribe) {
    return Observable<T>(detail::Create(
        [onSubscribe = std::move(onSubscribe)](detail::Sink& sink) { sink.Own(onSubscribe(Observer<T>(sink))); }));
}

/// A stream that `make` makes anew for each subscriber.
template <class F>
auto Defer(F make) {
    using T = typename std::invoke_result_t<F&>::ValueType;
    return Observable<T>(detail::Defer([make = std::move(make)]() -> detail::Stream { return make().Untyped(); }));
}

template <class T>
Observable<T> Return(const T& value) {
    return Observable<T>(detail::Return(detail::MakeBoxOf<T>(&value)));
}

template <class T = Unit>
Observable<T> Empty() {
    return Observable<T>(detail::Stopped(nullptr));
}

template <class T = Unit>
Observable<T> Never() {
    return {};
}

template <class T = Unit>
Observable<T> Throw(const Error& error) {
    return Observable<T>(detail::Stopped(error));
}

/// Merges a list of streams, properties or subjects.
template <class S>
auto Merge(const std::vector<S>& sources) {
    std::vector<detail::Stream> streams;
    for (const auto& source : sources) {
        streams.push_back(source.Untyped());
    }
    return Observable<typename S::ValueType>(detail::Merge(std::move(streams)));
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Observable<T>(detail::Merge({first.Untyped(), static_cast<const Observable<T>&>(more).Untyped()...}));
}

/// A tuple of the sources' latest values, whenever one emits and all have. Callbacks may take its elements:
/// `CombineLatest(cash, price).Select([](double cash, double price) { return cash >= price; })`.
template <class... Ts>
Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
    using Boxes = std::vector<detail::Ref<detail::Box>>;
    const Observable<Boxes> latest(detail::CombineLatest({{sources.Untyped(), detail::MakeBoxOf<Ts>}...}));
    return latest.Select([](const Boxes& boxes) {
        return [&]<size_t... Index>(std::index_sequence<Index...>) {
            return std::tuple<Ts...>(*static_cast<const Ts*>(boxes[Index]->Value())...);
        }(std::index_sequence_for<Ts...>());
    });
}

/// The same for a list of streams of one type. An empty list never emits.
template <class S>
auto CombineLatest(const std::vector<S>& sources) {
    using T = typename S::ValueType;
    using Boxes = std::vector<detail::Ref<detail::Box>>;
    std::vector<detail::Input> inputs;
    for (const auto& source : sources) {
        inputs.push_back({source.Untyped(), detail::MakeBoxOf<T>});
    }
    return Observable<Boxes>(detail::CombineLatest(std::move(inputs))).Select([](const Boxes& boxes) {
        std::vector<T> values;
        values.reserve(boxes.size());
        for (const auto& box : boxes) {
            values.push_back(*static_cast<const T*>(box->Value()));
        }
        return values;
    });
}

/// Emits once and completes. Even without a delay, that is on a later frame.
Observable<Unit> Timer(TimeSpan delay, Clock clock = Clock::Unscaled);
/// Counts from 0: first after `delay`, then every `period`, at most once a frame.
Observable<int64_t> Timer(TimeSpan delay, TimeSpan period, Clock clock = Clock::Unscaled);
Observable<int64_t> Interval(TimeSpan period, Clock clock = Clock::Unscaled);
Observable<Unit> TimerFrame(int frames);

}  // namespace rx
}  // namespace homeroom
