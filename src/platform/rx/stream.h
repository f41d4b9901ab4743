#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/errors.h"
#include "platform/rx/disposable.h"
#include "platform/time/time.h"

namespace homeroom {

/// Which of the loop's clocks a timer follows. The scaled one stops while the time scale is 0.
enum class Clock { Unscaled, Scaled };

/// The untyped machinery beneath `Observable<T>`. Values travel as `const void*`, so that every operator is compiled
/// once, here, rather than once for each type and lambda in each file that uses it.
namespace rx::detail {

/// Receives a stream's events. Disposing it ends whatever feeds it.
class Sink : public Resource {
public:
    void Next(const void* value);
    void Fail(const Error& error);
    void Complete();

    /// Ties something upstream to this sink's life.
    void Own(Disposable upstream);
    /// Ends the sink silently because its source is gone.
    void Abandon() { Dispose(); }

protected:
    void OnDispose() override;

private:
    virtual void OnNext(const void* value) = 0;
    virtual void OnError(const Error& error) = 0;
    virtual void OnCompleted() = 0;

    std::vector<Disposable> _upstream;
    bool _stopped = false;
};

class Source : public Counted {
public:
    virtual void Attach(Sink& sink) = 0;
};

/// Null is the stream that never emits.
using Stream = Ref<Source>;

/// A source that pushes to everyone attached, in the order in which they came.
class Broadcast : public Source {
public:
    /// An isolating broadcast logs what a receiver throws and goes on to the next.
    explicit Broadcast(bool isolating = false) : _isolating(isolating) {}
    ~Broadcast() override;

    void Attach(Sink& sink) override;
    void Next(const void* value);
    /// Completes, or fails if there is an error; later receivers hear the same.
    void Stop(const Error& error);
    bool IsStopped() const { return _stopped; }
    bool HasObservers() const;

private:
    /// Tells a new receiver what it has missed.
    virtual void Replay(Sink&) {}
    void DropDisposed();

    std::vector<Ref<Sink>> _sinks;
    Error _error;
    int _depth = 0;
    bool _stopped = false;
    bool _isolating;
};

class Handler : public Counted {
public:
    virtual void Run(const void* value) = 0;
};

/// Where a step puts its result.
struct Output {
    void Emit(const void* value) {
        Emitted = true;
        Target.Next(value);
    }

    Sink& Target;
    bool Emitted = false;
};

/// Turns one value into at most one. Each subscription runs its own clone, so a step may keep state.
class Step : public Counted {
public:
    virtual void Run(const void* value, Output& output) = 0;
    virtual Step* Clone() const = 0;
};

/// A copy of a value whose type the operator does not know.
class Box : public Counted {
public:
    virtual void Store(const void* value) = 0;
    virtual const void* Value() const = 0;
};

using MakeBox = Box* (*)(const void* value);

template <class T>
Box* MakeBoxOf(const void* value) {
    struct TypedBox final : Box {
        explicit TypedBox(const T& value) : Held(value) {}
        void Store(const void* value) override { Held.emplace(*static_cast<const T*>(value)); }
        const void* Value() const override { return &*Held; }
        std::optional<T> Held;
    };
    return new TypedBox(*static_cast<const T*>(value));
}

struct Input {
    Stream From;
    MakeBox Keep;
};

Disposable Subscribe(const Stream& stream, Handler* onNext);
Disposable Subscribe(const Stream& stream, Handler* onNext, std::function<void(const Error&)> onError,
                     std::function<void()> onCompleted);

Stream Create(std::function<void(Sink&)> onSubscribe);
Stream Defer(std::function<Stream()> make);
Stream Return(Box* value);
Stream Stopped(const Error& error);
Stream Lift(const Stream& stream, Step* step);
Stream Skip(const Stream& stream, int count);
Stream Take(const Stream& stream, int count);
Stream First(const Stream& stream);
Stream TakeUntil(const Stream& stream, const Stream& stop);
Stream Last(const Stream& stream, MakeBox keep);
Stream Merge(std::vector<Stream> streams);
Stream Concat(const Stream& first, const Stream& second);
/// These two take a stream whose values are `Stream`s.
Stream MergeAll(const Stream& streams);
Stream Switch(const Stream& streams);
/// Emits a `std::vector<Ref<Box>>` of each input's latest value.
Stream CombineLatest(std::vector<Input> inputs);
Stream Catch(const Stream& stream, std::function<Stream(const Error&)> recover);
Stream Finally(const Stream& stream, std::function<void()> action);
Stream ThrottleFirst(const Stream& stream, TimeSpan window, Clock clock);
Stream Throttle(const Stream& stream, MakeBox keep, TimeSpan quiet, Clock clock);
Stream Timeout(const Stream& stream, TimeSpan limit, Clock clock);
Stream Delay(const Stream& stream, MakeBox keep, TimeSpan delay, Clock clock);
Stream DelayFrame(const Stream& stream, MakeBox keep, int frames);

}  // namespace rx::detail
}  // namespace homeroom
