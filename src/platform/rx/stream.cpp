/*
 * Carries values, errors and completion from a source to its receivers, and ends the links between
 * them. Subscribe wraps callbacks in a sink and attaches it to a stream; a Broadcast then pushes
 * to its sinks until Stop ends them. Both hold a reference to themselves while they deliver a
 * value, since a callback may drop the last outside one.
 */
#include "platform/rx/stream.h"

#include <algorithm>

#include "platform/base/error_log.h"

namespace homeroom::rx::detail {
namespace {

/// Runs an action when the block is left, also by an exception.
template <class F>
struct OnExit {
    ~OnExit() { Action(); }
    F Action;
};

template <class F>
OnExit(F) -> OnExit<F>;

/// The end of a chain: the subscriber's own callbacks.
class Subscriber final : public Sink {
public:
    Subscriber(Handler* onNext, std::function<void(const Error&)> onError, std::function<void()> onCompleted)
        : _onNext(onNext), _onError(std::move(onError)), _onCompleted(std::move(onCompleted)) {}

private:
    // Each callback is held while it runs, since it may dispose this subscription.
    void OnNext(const void* value) override { Ref(_onNext)->Run(value); }

    void OnError(const Error& error) override {
        if (!_onError) return error_log::Write(error);
        // The callback is moved out first, because disposing from inside it clears the member.
        std::exchange(_onError, nullptr)(error);
    }

    void OnCompleted() override {
        if (_onCompleted) std::exchange(_onCompleted, nullptr)();
    }

    void OnDispose() override {
        Sink::OnDispose();
        _onNext = nullptr;
        _onError = nullptr;
        _onCompleted = nullptr;
    }

    Ref<Handler> _onNext;
    std::function<void(const Error&)> _onError;
    std::function<void()> _onCompleted;
};

}  // namespace

void Sink::Next(const void* value) {
    if (_stopped) return;
    const Ref<Sink> alive(this);
    OnNext(value);
}

void Sink::Fail(const Error& error) {
    // The flag is set before the callback, so a second end, even one raised inside it, is ignored.
    if (std::exchange(_stopped, true)) return;
    // Disposes after the callback, even if that throws.
    const OnExit end{[alive = Ref<Sink>(this)] { alive->Dispose(); }};
    OnError(error);
}

void Sink::Complete() {
    if (std::exchange(_stopped, true)) return;
    const OnExit end{[alive = Ref<Sink>(this)] { alive->Dispose(); }};
    OnCompleted();
}

void Sink::Own(Disposable upstream) {
    // An upstream that arrives after disposal is ended at once, or it would go on feeding a dead
    // sink.
    if (IsDisposed()) return upstream.Dispose();
    // Dead handles are swept only when the vector is full, just before it would grow.
    if (_upstream.size() == _upstream.capacity()) {
        std::erase_if(_upstream, [](const Disposable& item) { return item.IsDisposed(); });
    }
    _upstream.push_back(std::move(upstream));
}

void Sink::OnDispose() {
    _stopped = true;
    // The list is taken out first, so a re-entrant call cannot disturb the loop.
    for (const auto& upstream : std::exchange(_upstream, {})) {
        error_log::Guarded([&] { upstream.Dispose(); });
    }
}

Broadcast::~Broadcast() {
    for (const auto& sink : _sinks) {
        sink->Abandon();
    }
}

void Broadcast::Attach(Sink& sink) {
    const Ref<Broadcast> alive(this);
    const bool stopped = _stopped;
    if (!stopped) {
        if (_sinks.size() == _sinks.capacity()) DropDisposed();
        // Joins before the replay, so a value pushed during the replay reaches this sink too.
        _sinks.emplace_back(&sink);
    }
    Replay(sink);
    // Uses the state from before the replay: if the broadcast stopped during it, Stop has already
    // told this sink.
    if (stopped) _error ? sink.Fail(_error) : sink.Complete();
}

void Broadcast::Next(const void* value) {
    if (_stopped || _sinks.empty()) return;
    const Ref<Broadcast> alive(this);
    bool sawDisposed = false;
    ++_depth;
    // Runs before the reference above is released, so the members it touches still exist.
    const OnExit leave{[&] {
        --_depth;
        if (sawDisposed) DropDisposed();
    }};
    // Receivers that come during delivery lie beyond `count`, and none is removed until the outermost delivery ends.
    for (size_t i = 0, count = _sinks.size(); i < count && !_stopped; ++i) {
        // Stop empties the list, so the loop must test the flag before it indexes again.
        Sink& sink = *_sinks[i];
        sawDisposed |= sink.IsDisposed();
        if (_isolating) {
            error_log::Guarded([&] { sink.Next(value); });
        } else {
            sink.Next(value);
        }
    }
}

void Broadcast::Stop(const Error& error) {
    if (std::exchange(_stopped, true)) return;
    _error = error;
    for (const auto& sink : std::exchange(_sinks, {})) {
        error ? sink->Fail(error) : sink->Complete();
    }
}

bool Broadcast::HasObservers() const {
    return std::ranges::any_of(_sinks, [](const auto& sink) { return !sink->IsDisposed(); });
}

void Broadcast::DropDisposed() {
    if (_depth == 0) std::erase_if(_sinks, [](const auto& sink) { return sink->IsDisposed(); });
}

Disposable Subscribe(const Stream& stream, Handler* onNext) {
    return Subscribe(stream, onNext, nullptr, nullptr);
}

Disposable Subscribe(const Stream& stream, Handler* onNext, std::function<void(const Error&)> onError,
                     std::function<void()> onCompleted) {
    auto* subscriber = new Subscriber(onNext, std::move(onError), std::move(onCompleted));
    Disposable subscription(subscriber);
    try {
        // The copy keeps the source alive while it attaches.
        if (stream) Stream(stream)->Attach(*subscriber);
    } catch (...) {
        // The caller never gets the handle, so nobody else could end it.
        subscription.Dispose();
        throw;
    }
    return subscription;
}

}  // namespace homeroom::rx::detail
