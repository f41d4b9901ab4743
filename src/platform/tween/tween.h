#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/rx/disposable.h"
#include "platform/tween/ease.h"

namespace homeroom::tween {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// Which time moves a tween: the frame's scaled or unscaled delta, or the fixed step.
enum class Timing { Scaled, Unscaled, FixedStep };

inline constexpr int Forever = -1;

/// A handle to an animation that the current loop plays from its next tween phase on.
/// Dropping the handle does not stop it. Once it has been killed, every operation does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    /// No animation: as good as killed.
    Tween() = default;

    /// The default is `OutQuad`; for a sequence, a punch and a shake it is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Waits once, before the first round.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int rounds, LoopType type = LoopType::Restart) const;
    Tween SetTiming(Timing timing) const;
    /// Keeps the tween when it completes, for a later `Restart`.
    Tween KeepAlive() const;

    /// Each of these adds to the callbacks that are already there. A callback may kill or restart any tween.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Also follows completion, unless the tween is kept alive. Runs at once if it is already killed.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Puts the values back to where they first started and plays again, including the delay.
    Tween Restart() const;
    /// Jumps to the end and runs the completion callbacks, but none of a sequence's inner ones.
    /// An endless tween ends with the round it is in, or back at its start if it is a yoyo.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// True until the tween is killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// In seconds, with the delay and every round.
    float Duration() const;

    /// Kills the tween when it is disposed.
    rx::Disposable ToDisposable(bool completeOnDispose = false) const;
    Tween AddTo(IDisposer& disposer, bool completeOnDispose = false) const;

protected:
    /// Hands the timeline to the loop.
    explicit Tween(const std::shared_ptr<Timeline>& timeline);

    /// Null once killed.
    std::shared_ptr<Timeline> Lock() const;

private:
    friend class Sequence;
    friend Tween Animate(float seconds, std::function<void(float)> apply, Callback begin);

    std::weak_ptr<Timeline> _timeline;
};

/// Plays tweens along one timeline. A step is set up before it is added, and from then on only the sequence moves it.
/// Add the steps first and the settings after them: `Sequence().Append(a).Join(b).SetLoops(2)`.
class Sequence : public Tween {
public:
    Sequence();

    /// After everything added so far.
    Sequence Append(const Tween& step) const;
    /// Together with the step that was appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;

private:
    Sequence Place(double atSeconds, const Tween& step) const;
};

/// The tween that all others are made of. `apply` gets the eased share of the way; `begin` runs once, before that.
Tween Animate(float seconds, std::function<void(float)> apply, Tween::Callback begin = {});

/// Not clamped, since some eases overshoot. It meets both ends exactly.
template <class T>
T Interpolate(const T& from, const T& to, float share) {
    if (share == 1) return to;
    if constexpr (std::same_as<T, Color>) {
        return Color::Lerp(from, to, share);
    } else if constexpr (std::same_as<T, Quaternion>) {
        return glm::slerp(from, to, share);
    } else {
        return static_cast<T>(from + (to - from) * share);
    }
}

/// Moves a number, vector, rotation or colour between two values.
template <class T, std::invocable<T> Set>
Tween FromTo(T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Animate(seconds, [=](float share) mutable { set(Interpolate(from, to, share)); });
}

/// Starts from what `get` gives when the tween begins: after its delay, or when its turn in a sequence comes.
template <std::invocable Get, class T = std::remove_cvref_t<std::invoke_result_t<Get>>, std::invocable<T> Set>
Tween To(Get get, Set set, std::type_identity_t<T> to, float seconds) {
    const auto from = std::make_shared<T>();
    return Animate(
        seconds, [=](float share) mutable { set(Interpolate(*from, to, share)); }, [=]() mutable { *from = get(); });
}

}  // namespace homeroom::tween
