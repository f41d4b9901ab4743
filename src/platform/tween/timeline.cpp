/*
 * Moves the playhead of a tween or sequence and shows the values that belong there. `Advance` and
 * `Complete` go through `SeekOrEnd` to `Seek`, which turns a time into a round and a share. `Show`
 * then gives the share to `Apply` or moves the steps, which are timelines sought in the same way.
 * A callback can kill, rewind or complete the timeline in mid-move, so `Seek` compares `_epoch`
 * afterwards and gives up if it has changed.
 */
#include "platform/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "platform/base/error_log.h"

namespace homeroom::tween {
namespace {

// Frame times and durations are floats: eighteen frames of 1/60 s must still complete 0.3 s.
constexpr double Tolerance = 1e-5;

}  // namespace

double Timeline::TotalSeconds() const {
    return EndOf(Rounds);
}

double Timeline::EndOf(int rounds) const {
    // A round without length ends with the delay, even if it is endless. This also keeps `Seek`
    // from dividing by zero, since any time past the delay then counts as the end.
    if (RoundSeconds == 0) return DelaySeconds;
    return rounds == Forever ? std::numeric_limits<double>::infinity() : DelaySeconds + rounds * RoundSeconds;
}

void Timeline::AddStep(double atSeconds, std::shared_ptr<Timeline> step) {
    if (_begun || step->_begun || step->_isStep || step->Rounds == Forever || step.get() == this) {
        throw InvalidOperationException("A sequence takes only new, finite tweens, and only before it starts");
    }
    step->_isStep = true;
    step->Driver.Dispose();
    RoundSeconds = std::max(RoundSeconds, atSeconds + step->TotalSeconds());
    // Steps with equal starts keep the order in which they were added, so the later one sets a
    // shared value last.
    const auto place = std::ranges::upper_bound(_steps, atSeconds, {}, &Step::Start);
    _steps.insert(place, {atSeconds, std::move(step)});
}

void Timeline::Advance(double seconds) {
    if (!Paused && !_completed) SeekOrEnd(_time + seconds, Rounds, Notify::All);
}

void Timeline::Complete() {
    if (_completed) return;
    // A yoyo must end on an odd round to be back at its start: in round 2 this gives 3, so four
    // rounds in all.
    const int lastRound = Looping == LoopType::Yoyo ? _round | 1 : _round;
    const int rounds = Rounds == Forever ? lastRound + 1 : Rounds;
    ++_epoch;
    SeekOrEnd(EndOf(rounds), rounds, Notify::Own);
}

void Timeline::Rewind() {
    ++_epoch;
    const bool moved = _started;
    _time = 0;
    _round = 0;
    // `_begun` stays set, so `Begin` does not record the start values again.
    _started = _completed = false;
    RewindSteps();
    if (moved && Apply && !_killed) Apply(Easing ? Easing(0) : 0);
}

void Timeline::Kill() {
    if (_killed) return;
    _killed = true;
    ++_epoch;
    Driver.Dispose();
    for (const Step& step : _steps) {
        step.Content->Kill();
    }
    Run(OnKill);
}

void Timeline::SeekOrEnd(double time, int rounds, Notify notify) {
    try {
        Seek(time, rounds, notify);
    } catch (...) {
        // A setter that fails would otherwise fail again on every frame.
        Kill();
        throw;
    }
    // A completed step stays, since its sequence may still rewind it or play it backwards.
    if (_completed && !KeptAlive && !_isStep) Kill();
}

void Timeline::Seek(double time, int rounds, Notify notify) {
    if (_killed) return;
    const unsigned epoch = _epoch;
    const bool atEnd = time + Tolerance >= EndOf(rounds);
    _time = time;
    if (!atEnd && time < DelaySeconds) return;

    if (!std::exchange(_started, true) && notify != Notify::None) Run(OnStart);
    if (epoch != _epoch) return;
    if (!std::exchange(_begun, true) && Begin) Begin();

    // With a delay of 1 s and rounds of 2 s, a time of 6 s gives 2.5: round 2, share 0.5. The end
    // of three rounds gives 3, shown as round 2 with share 1.
    const double progress = atEnd ? std::max(rounds, 1) : (time - DelaySeconds) / RoundSeconds;
    const int round = static_cast<int>(progress) - (atEnd ? 1 : 0);
    while (_round < round) {
        // A long frame can pass whole rounds. Showing each at its end lets the steps that it
        // skipped still play.
        Show(_round, 1, notify);
        if (epoch != _epoch) return;
        ++_round;
        if (Looping == LoopType::Restart) RewindSteps();
    }
    _round = round;
    Show(round, progress - round, notify);
    if (epoch == _epoch && notify != Notify::None) Run(OnUpdate);
    if (epoch != _epoch) return;

    const bool wasCompleted = std::exchange(_completed, atEnd);
    if (atEnd && !wasCompleted && notify != Notify::None) Run(OnComplete);
}

void Timeline::Show(int round, double share, Notify notify) {
    if (Looping == LoopType::Yoyo && round % 2 == 1) share = 1 - share;
    if (Easing) share = Easing(static_cast<float>(share));
    if (Apply) return Apply(static_cast<float>(share));

    const double time = std::clamp(share, 0.0, 1.0) * RoundSeconds;
    if (time < std::exchange(_stepsTime, time)) {
        TakeStepsBackTo(time);
    } else {
        PlayStepsTo(time, notify == Notify::All ? Notify::All : Notify::None);
    }
}

void Timeline::PlayStepsTo(double time, Notify notify) {
    const unsigned epoch = _epoch;
    for (const auto& [start, step] : _steps) {
        if (start > time + Tolerance || epoch != _epoch) return;
        if (!step->_completed) step->Seek(std::max(time - start, 0.0), step->Rounds, notify);
    }
}

void Timeline::TakeStepsBackTo(double time) {
    // Last step first, so that where steps set the same value the earliest one has the final word.
    for (const auto& [start, step] : std::views::reverse(_steps)) {
        if (!step->_started) continue;
        if (time < start + step->DelaySeconds) {
            step->Rewind();
        } else if (time < start + step->TotalSeconds()) {
            step->Seek(time - start, step->Rounds, Notify::None);
        }
    }
}

void Timeline::RewindSteps() {
    _stepsTime = 0;
    for (const Step& step : std::views::reverse(_steps)) {
        step.Content->Rewind();
    }
}

void Timeline::Run(const Callbacks& callbacks) {
    for (const Tween::Callback& callback : callbacks) {
        error_log::Guarded(callback);
    }
}

}  // namespace homeroom::tween
