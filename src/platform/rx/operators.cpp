/*
 * Builds stream operators as sources that, on subscription, place relays between an input and the
 * subscriber's sink. A value travels as an untyped pointer through the relay's `Next` rule, and
 * what must outlive that call is boxed first. Completion and errors have rules of their own, which
 * pass them on by default. State belongs to one subscription: it is captured by value in rules
 * that are copied, or made inside `Create`. Relays and timers are owned by the output sink, so
 * that its end stops them.
 */
#include <algorithm>
#include <memory>

#include "platform/loop/loop.h"
#include "platform/rx/observable.h"

namespace homeroom::rx::detail {
namespace {

class FunctionSource final : public Source {
public:
    explicit FunctionSource(std::function<void(Sink&)> onSubscribe) : _onSubscribe(std::move(onSubscribe)) {}
    void Attach(Sink& sink) override { _onSubscribe(sink); }

private:
    std::function<void(Sink&)> _onSubscribe;
};

void PassNext(const void* value, Sink& out) {
    out.Next(value);
}

void PassError(const Error& error, Sink& out) {
    out.Fail(error);
}

void PassCompleted(Sink& out) {
    out.Complete();
}

/// What an operator does with each event. Its default is to pass the event on.
struct Rules {
    std::function<void(const void*, Sink&)> Next = PassNext;
    std::function<void(Sink&)> Completed = PassCompleted;
    std::function<void(const Error&, Sink&)> Failed = PassError;
};

/// Stands between a source and the sink downstream.
class Relay final : public Sink {
public:
    Relay(Sink& out, Rules rules) : _link(new Link(out, std::move(rules))) {}

private:
    struct Link final : Counted {
        Link(Sink& out, Rules rules) : Out(&out), On(std::move(rules)) {}
        Ref<Sink> Out;
        Rules On;
    };

    // The link is held while a rule runs, since the rule may lead to this relay's disposal.
    void OnNext(const void* value) override {
        const auto link = _link;
        link->On.Next(value, *link->Out);
    }

    void OnError(const Error& error) override {
        const auto link = _link;
        link->On.Failed(error, *link->Out);
    }

    void OnCompleted() override {
        const auto link = _link;
        link->On.Completed(*link->Out);
    }

    void OnDispose() override {
        Sink::OnDispose();
        // Dropping the link frees the rules' captures and breaks the cycle in which the output
        // owns the relay and the relay refers to the output.
        _link = nullptr;
    }

    Ref<Link> _link;
};

/// Feeds `out` from `stream` until either ends. `slot` receives the connection before any value flows.
void Connect(Stream stream, Sink& out, Rules rules = {}, const SerialDisposable* slot = nullptr) {
    // A null stream never emits or completes, but the slot must still let go of its previous
    // stream.
    if (!stream) return slot ? slot->Clear() : void();
    const Ref<Sink> relay(new Relay(out, std::move(rules)));
    // Ownership comes before `Attach` because a source may emit and complete inside that call, and
    // the output must be able to cut it off.
    out.Own(Disposable(relay.Get()));
    if (slot) slot->Set(Disposable(relay.Get()));
    if (!relay->IsDisposed()) stream->Attach(*relay);
}

/// An operator with one input. Every subscription gets its own copy of the rules, and of the state they capture.
Stream Apply(const Stream& stream, Rules rules) {
    // The rules are copied for each subscriber, but a `shared_ptr` in them would still be common
    // to all. Operators that need one therefore make it inside `Create`.
    return Create([stream, rules = std::move(rules)](Sink& out) { Connect(stream, out, rules); });
}

/// Completes the output once every one of several inputs has completed.
class Countdown {
public:
    // Copies share the count, so one countdown can serve as the `Completed` rule of several
    // relays. Counting down from 0 would wrap round.
    explicit Countdown(size_t open) : _open(std::make_shared<size_t>(open)) {}
    void Add() const { ++*_open; }
    void operator()(Sink& out) const {
        if (--*_open == 0) out.Complete();
    }

private:
    std::shared_ptr<size_t> _open;
};

/// Makes a stream with the subscriber's code, whose failure becomes the output's.
template <class F>
void ConnectMade(F&& make, Sink& out) {
    Stream made;
    // Just the making is guarded: what a subscriber throws while connecting goes on to the caller.
    try {
        made = make();
    } catch (...) {
        return out.Fail(std::current_exception());
    }
    Connect(made, out);
}

using Postpone = std::function<Disposable(std::function<void()>)>;

// `postpone` schedules an action and returns the handle that cancels it. The value is boxed
// because its pointer is good just for the current call. Completion is postponed too, or it would
// overtake waiting values; an error is passed on at once.
Stream Shift(const Stream& stream, MakeBox keep, const Postpone& postpone) {
    const auto next = [=](const void* value, Sink& out) {
        out.Own(postpone([box = Ref(keep(value)), out = Ref(&out)] { out->Next(box->Value()); }));
    };
    const auto completed = [=](Sink& out) { out.Own(postpone([out = Ref(&out)] { out->Complete(); })); };
    return Apply(stream, {next, completed});
}

}  // namespace

Stream Create(std::function<void(Sink&)> onSubscribe) {
    return new FunctionSource(std::move(onSubscribe));
}

Stream Defer(std::function<Stream()> make) {
    return Create([make = std::move(make)](Sink& out) { ConnectMade(make, out); });
}

Stream Return(Box* value) {
    return Create([box = Ref(value)](Sink& out) {
        out.Next(box->Value());
        out.Complete();
    });
}

Stream Stopped(const Error& error) {
    return Create([error](Sink& out) { error ? out.Fail(error) : out.Complete(); });
}

Stream Lift(const Stream& stream, Step* step) {
    return Create([stream, original = Ref(step)](Sink& out) {
        // The step is cloned because its body may hold state: two subscribers to one `Scan` both
        // start from the seed. The original is never run.
        const auto next = [step = Ref(original->Clone())](const void* value, Sink& out) {
            Output output{out};
            try {
                step->Run(value, output);
            } catch (...) {
                // What a subscriber further down throws is not this stream's failure.
                if (output.Emitted) throw;
                out.Fail(std::current_exception());
            }
        };
        Connect(stream, out, {next});
    });
}

Stream Skip(const Stream& stream, int count) {
    return Apply(stream,
                 {[count](const void* value, Sink& out) mutable { count > 0 ? void(--count) : out.Next(value); }});
}

Stream Take(const Stream& stream, int count) {
    if (count <= 0) return Stopped(nullptr);
    return Apply(stream, {[count](const void* value, Sink& out) mutable {
                     // `count` drops before the value goes out, so values emitted from inside that
                     // call see the new count. `last` is a local for the same reason: with
                     // `Take(2)`, a second value nested in the first completes the output, and the
                     // outer call must not do so again.
                     if (count == 0) return;
                     const bool last = --count == 0;
                     out.Next(value);
                     if (last) out.Complete();
                 }});
}

Stream First(const Stream& stream) {
    const auto empty = [](Sink& out) { out.Fail(MakeError<InvalidOperationException>("sequence is empty")); };
    return Create([=](Sink& out) {
        // Both rules need the flag: the value itself completes the output, so a completion that
        // the source sends during `out.Next` must not be taken for an empty sequence.
        auto taken = std::make_shared<bool>(false);
        const auto next = [taken](const void* value, Sink& out) {
            if (std::exchange(*taken, true)) return;
            out.Next(value);
            out.Complete();
        };
        Connect(stream, out, {next, [=](Sink& out) { *taken ? void() : empty(out); }});
    });
}

Stream TakeUntil(const Stream& stream, const Stream& stop) {
    return Create([=](Sink& out) {
        // `stop` is connected first, so if it emits at once, the output completes before `stream`
        // can emit. Its completion changes nothing, but its error fails the output.
        Connect(stop, out, {[](const void*, Sink& out) { out.Complete(); }, [](Sink&) {}});
        Connect(stream, out);
    });
}

Stream Last(const Stream& stream, MakeBox keep) {
    return Create([=](Sink& out) {
        auto last = std::make_shared<Ref<Box>>();
        const auto completed = [last](Sink& out) {
            if (*last) out.Next((*last)->Value());
            out.Complete();
        };
        Connect(stream, out, {[=](const void* value, Sink&) { *last = keep(value); }, completed});
    });
}

Stream Merge(std::vector<Stream> streams) {
    if (streams.empty()) return Stopped(nullptr);
    return Create([streams = std::move(streams)](Sink& out) {
        // The count covers all inputs from the start, so one that completes while being connected
        // cannot end the output before the rest are connected.
        const Countdown open(streams.size());
        for (const auto& stream : streams) {
            Connect(stream, out, {.Completed = open});
        }
    });
}

Stream Concat(const Stream& first, const Stream& second) {
    return Apply(first, {.Completed = [second](Sink& out) { Connect(second, out); }});
}

Stream MergeAll(const Stream& streams) {
    return Create([=](Sink& out) {
        // The 1 stands for the outer stream. With two inner streams open the count is 3, and the
        // output completes when all three have, in whatever order.
        const Countdown open(1);
        const auto next = [open](const void* inner, Sink& out) {
            // Counted before connecting, since an inner stream that completes at once would
            // otherwise bring the count to 0 with the outer one still open.
            open.Add();
            Connect(*static_cast<const Stream*>(inner), out, {.Completed = open});
        };
        Connect(streams, out, {next, open});
    });
}

Stream Switch(const Stream& streams) {
    struct State {
        SerialDisposable Inner;
        bool InnerOpen = false;
        bool OuterOpen = true;
    };
    return Create([=](Sink& out) {
        const auto state = std::make_shared<State>();
        out.Own(state->Inner);
        const auto closing = [state](bool State::* which) {
            return [=](Sink& out) {
                (*state).*which = false;
                if (!state->InnerOpen && !state->OuterOpen) out.Complete();
            };
        };
        const auto next = [=](const void* inner, Sink& out) {
            // Set before connecting, because the inner stream may complete during `Connect` and
            // clear it again.
            state->InnerOpen = true;
            Connect(*static_cast<const Stream*>(inner), out, {.Completed = closing(&State::InnerOpen)}, &state->Inner);
        };
        Connect(streams, out, {next, closing(&State::OuterOpen)});
    });
}

// Emits a pointer to the live list of boxes, which later values overwrite, so a receiver must copy
// out what it needs during the call. With two inputs, 1 from the first, 2 from the second and 3
// from the first give (1, 2) and (3, 2).
Stream CombineLatest(std::vector<Input> inputs) {
    struct State {
        std::vector<Ref<Box>> Latest;
        size_t Missing;
    };
    return Create([inputs = std::move(inputs)](Sink& out) {
        const auto state = std::make_shared<State>(State{std::vector<Ref<Box>>(inputs.size()), inputs.size()});
        const Countdown open(inputs.size());
        for (size_t i = 0; i < inputs.size(); ++i) {
            const auto next = [state, i, keep = inputs[i].Keep](const void* value, Sink& out) {
                if (auto& box = state->Latest[i]) {
                    box->Store(value);
                } else {
                    box = keep(value);
                    --state->Missing;
                }
                if (state->Missing == 0) out.Next(&state->Latest);
            };
            Connect(inputs[i].From, out, {next, open});
        }
    });
}

Stream Catch(const Stream& stream, std::function<Stream(const Error&)> recover) {
    // The recovered stream is connected with plain rules, so its own error is not caught again.
    return Apply(stream, {.Failed = [recover = std::move(recover)](const Error& error, Sink& out) {
                     ConnectMade([&] { return recover(error); }, out);
                 }});
}

Stream Finally(const Stream& stream, std::function<void()> action) {
    return Create([stream, action = std::move(action)](Sink& out) {
        Connect(stream, out);
        out.Own(Disposable::Create(action));
    });
}

Stream ThrottleFirst(const Stream& stream, TimeSpan window, Clock clock) {
    return Apply(stream, {[=, opensAt = TimeSpan::Zero()](const void* value, Sink& out) mutable {
                     const auto now = Loop::Current().Elapsed(clock);
                     if (now < opensAt) return;
                     // Moved on before the value goes out, so values emitted in response are
                     // dropped too. With a window of 2 s, a value at 10 s passes, one at 11 s is
                     // dropped without extending the window, and one at 12 s passes.
                     opensAt = now + window;
                     out.Next(value);
                 }});
}

// Turns each value into a delayed one-value stream, which `Switch` abandons when the next arrives.
// With a quiet time of 3 s, values at 0 s and 1 s yield just the second, at about 4 s. A value
// still pending when the source completes is not lost, since `Switch` waits for the inner stream.
Stream Throttle(const Stream& stream, MakeBox keep, TimeSpan quiet, Clock clock) {
    struct Postponing final : Step {
        Postponing(MakeBox keep, TimeSpan quiet, Clock clock) : Keep(keep), Quiet(quiet), On(clock) {}
        void Run(const void* value, Output& output) override {
            const Stream later = Delay(Return(Keep(value)), Keep, Quiet, On);
            output.Emit(&later);
        }
        Step* Clone() const override { return new Postponing(*this); }
        MakeBox Keep;
        TimeSpan Quiet;
        Clock On;
    };
    return Switch(Lift(stream, new Postponing(keep, quiet, clock)));
}

Stream Timeout(const Stream& stream, TimeSpan limit, Clock clock) {
    return Create([=](Sink& out) {
        const SerialDisposable timer;
        out.Own(timer);
        const auto arm = [=](Sink& out) {
            const auto expire = [out = Ref(&out)] {
                out->Fail(MakeError<TimeoutException>("The operation has timed out."));
            };
            timer.Set(Loop::Current().After(limit, expire, clock));
        };
        // Armed before connecting, so a stream silent from the start times out too. With a limit
        // of 5 s, a value at 3 s moves the deadline to 8 s.
        arm(out);
        Connect(stream, out, {[arm](const void* value, Sink& out) {
                    arm(out);
                    out.Next(value);
                }});
    });
}

Stream Delay(const Stream& stream, MakeBox keep, TimeSpan delay, Clock clock) {
    return Shift(stream, keep, [=](auto action) { return Loop::Current().After(delay, std::move(action), clock); });
}

Stream DelayFrame(const Stream& stream, MakeBox keep, int frames) {
    return Shift(stream, keep, [=](auto action) { return Loop::Current().AfterFrames(frames, std::move(action)); });
}

}  // namespace homeroom::rx::detail

namespace homeroom::rx {

Observable<Unit> Timer(TimeSpan delay, Clock clock) {
    // `Take(1)` completes together with the value; `Delay` alone would complete through a separate
    // postponed action.
    return Return(Unit{}).Delay(delay, clock).Take(1);
}

Observable<int64_t> Timer(TimeSpan delay, TimeSpan period, Clock clock) {
    return Create<int64_t>([=](Observer<int64_t> observer) {
        // The counter lives in the tick made for this subscriber, so another subscriber starts at
        // 0 again.
        const auto tick = [observer, count = int64_t{0}]() mutable { observer.OnNext(count++); };
        return Loop::Current().Every(delay, period, tick, clock);
    });
}

Observable<int64_t> Interval(TimeSpan period, Clock clock) {
    return Timer(period, period, clock);
}

Observable<Unit> TimerFrame(int frames) {
    return Return(Unit{}).DelayFrame(frames).Take(1);
}

}  // namespace homeroom::rx
