#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace homeroom::tween {

/// What a `Tween` handle refers to: the settings, the playhead and, for a sequence, the steps.
/// The loop owns it, or the sequence that it is a step of. Whoever calls it holds a reference for the call.
class Timeline {
public:
    /// A list, so that a callback can add another while it runs.
    using Callbacks = std::list<Tween::Callback>;

    double RoundSeconds = 0;
    double DelaySeconds = 0;
    int Rounds = 1;
    LoopType Looping = LoopType::Restart;
    bool KeptAlive = false;
    bool Paused = false;
    /// Linear if empty.
    Curve Easing;
    Tween::Callback Begin;
    std::function<void(float)> Apply;
    Callbacks OnStart;
    Callbacks OnUpdate;
    Callbacks OnComplete;
    Callbacks OnKill;
    /// The loop's hold on this timeline.
    rx::Disposable Driver;

    double TotalSeconds() const;
    bool IsKilled() const { return _killed; }
    bool IsCompleted() const { return _completed; }
    bool IsStep() const { return _isStep; }

    /// Where the step that was appended last starts.
    double JoinSeconds = 0;
    void AddStep(double atSeconds, std::shared_ptr<Timeline> step);

    void Advance(double seconds);
    void Complete();
    /// Back to before the delay, with the values at their starts.
    void Rewind();
    void Kill();

private:
    /// Whose callbacks a move of the playhead runs.
    enum class Notify { All, Own, None };

    struct Step {
        double Start = 0;
        std::shared_ptr<Timeline> Content;
    };

    void SeekOrEnd(double time, int rounds, Notify notify);
    void Seek(double time, int rounds, Notify notify);
    void Show(int round, double share, Notify notify);
    void PlayStepsTo(double time, Notify notify);
    void TakeStepsBackTo(double time);
    void RewindSteps();
    static void Run(const Callbacks& callbacks);
    double EndOf(int rounds) const;

    /// In order of their starts.
    std::vector<Step> _steps;
    double _time = 0;
    double _stepsTime = 0;
    int _round = 0;
    /// Changes on every kill, rewind and jump, which tells a move in progress that a callback has overtaken it.
    unsigned _epoch = 0;
    bool _begun = false;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _isStep = false;
};

}  // namespace homeroom::tween
