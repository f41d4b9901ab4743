/*
 * Implements the handles through which callers set up and control timelines. `Animate` and the
 * `Sequence` constructor create a `Timeline`, and the `Tween` constructor subscribes it to the
 * current loop; handles keep only a weak reference. The setters lock that reference, change the
 * timeline if it is still active, and return a handle for chaining. A sequence works out where a
 * step starts and hands it to `AddStep`, which takes it off the loop.
 */
#include "platform/tween/tween.h"

#include "platform/loop/loop.h"
#include "platform/tween/timeline.h"

namespace homeroom::tween {
namespace {

/// The subscription is what keeps the timeline alive.
void Drive(const std::shared_ptr<Timeline>& timeline, Timing timing) {
    const Loop& loop = Loop::Current();
    const bool fixed = timing == Timing::FixedStep;
    const Clock clock = timing == Timing::Scaled ? Clock::Scaled : Clock::Unscaled;
    // `SetTiming` comes here again, and a second live subscription would advance the timeline
    // twice.
    timeline->Driver.Dispose();
    timeline->Driver = loop.On(fixed ? Phase::FixedUpdate : Phase::Tweens).Subscribe([&loop, timeline, fixed, clock] {
        timeline->Advance((fixed ? Loop::FixedStep : loop.Delta(clock)).TotalSeconds());
    });
}

// A tween without length completes the first time it is played. `Complete` on the sequence moves
// the steps without their callbacks, so this one does not run then.
Tween Call(Tween::Callback callback) {
    return Animate(0, [](float) {}).OnComplete(std::move(callback));
}

}  // namespace

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {
    Drive(timeline, Timing::Scaled);
}

std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    // A killed timeline can still be referenced, for instance while its `OnKill` callbacks run, so
    // the flag counts as well as the pointer.
    return timeline && !timeline->IsKilled() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (ease == Ease::Linear) return SetEase(Curve());
    return SetEase([ease](float time) { return Evaluate(ease, time); });
}

Tween Tween::SetEase(Curve curve) const {
    if (const auto timeline = Lock()) timeline->Easing = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto timeline = Lock()) timeline->DelaySeconds = std::max(seconds, 0.0F);
    return *this;
}

Tween Tween::SetLoops(int rounds, LoopType type) const {
    if (const auto timeline = Lock()) {
        // Any negative count means endless, and 0 means one round.
        timeline->Rounds = rounds < 0 ? Forever : std::max(rounds, 1);
        timeline->Looping = type;
    }
    return *this;
}

Tween Tween::SetTiming(Timing timing) const {
    if (const auto timeline = Lock(); timeline && !timeline->IsStep()) Drive(timeline, timing);
    return *this;
}

Tween Tween::KeepAlive() const {
    if (const auto timeline = Lock()) timeline->KeptAlive = true;
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->OnStart.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->OnUpdate.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto timeline = Lock(); timeline && callback) timeline->OnComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    // Copied before the callback runs, since that may destroy the object that holds this handle.
    const Tween self = *this;
    if (!callback) return self;
    if (const auto timeline = Lock()) {
        timeline->OnKill.push_back(std::move(callback));
    } else {
        callback();
    }
    return self;
}

// Only `Advance` looks at the flag. A sequence seeks its steps directly, so pausing a step does
// not hold it back.
Tween Tween::Pause() const {
    if (const auto timeline = Lock()) timeline->Paused = true;
    return *this;
}

Tween Tween::Play() const {
    if (const auto timeline = Lock()) timeline->Paused = false;
    return *this;
}

Tween Tween::Restart() const {
    if (const auto timeline = Lock()) timeline->Rewind();
    return Play();
}

void Tween::Complete() const {
    if (const auto timeline = Lock()) timeline->Complete();
}

void Tween::Kill(bool complete) const {
    const auto timeline = Lock();
    if (!timeline) return;
    // This already kills a tween that is not kept alive, and the call below then returns at once.
    if (complete) timeline->Complete();
    timeline->Kill();
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    return timeline && !timeline->Paused && !timeline->IsCompleted();
}

float Tween::Duration() const {
    const auto timeline = Lock();
    return timeline ? static_cast<float>(timeline->TotalSeconds()) : 0;
}

rx::Disposable Tween::ToDisposable(bool completeOnDispose) const {
    // The captured handle is weak, so the disposable does not keep the timeline alive. Killing and
    // disposing trigger each other, which stops because `Lock` gives null as soon as the kill has
    // begun.
    const auto disposable = rx::Disposable::Create([self = *this, completeOnDispose] { self.Kill(completeOnDispose); });
    // A long-lived disposer can then forget it.
    OnKill([disposable] { disposable.Dispose(); });
    return disposable;
}

Tween Tween::AddTo(IDisposer& disposer, bool completeOnDispose) const {
    const Tween self = *this;
    disposer.Add(ToDisposable(completeOnDispose));
    return self;
}

Sequence::Sequence() : Tween(std::make_shared<Timeline>()) {}

Sequence Sequence::Append(const Tween& step) const {
    // Appending steps of 1 s and 2 s puts the second at 1 s. A `Join` then starts at 1 s too, and
    // the next `Append` at 3 s if the joined step is no longer than 2 s.
    if (const auto timeline = Lock()) timeline->JoinSeconds = timeline->RoundSeconds;
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    const auto timeline = Lock();
    return Place(timeline ? timeline->JoinSeconds : 0, step);
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    return Place(std::max(atSeconds, 0.0F), step);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Animate(seconds, [](float) {}));
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return Append(Call(std::move(callback)));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    return Insert(atSeconds, Call(std::move(callback)));
}

Sequence Sequence::Place(double atSeconds, const Tween& step) const {
    if (const auto timeline = Lock(); timeline && step.IsActive()) {
        timeline->AddStep(atSeconds, step.Lock());
    } else {
        // A step meant for a killed sequence is killed too, or the loop would go on playing it by
        // itself.
        step.Kill();
    }
    return *this;
}

Tween Animate(float seconds, std::function<void(float)> apply, Tween::Callback begin) {
    const auto timeline = std::make_shared<Timeline>();
    // A negative time counts as zero, and `apply` then gets the final share on the first advance
    // past the delay.
    timeline->RoundSeconds = std::max(seconds, 0.0F);
    timeline->Apply = std::move(apply);
    timeline->Begin = std::move(begin);
    return Tween(timeline).SetEase(Ease::OutQuad);
}

}  // namespace homeroom::tween
