/*
 * Evaluates easing curves through Qt and builds curves from keyframes, using the sine easing
 * between neighbouring keys.
 */
#include "platform/tween/ease.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"

namespace homeroom::tween {

float Evaluate(Ease ease, float time) {
    using Qt = QEasingCurve;
    // In the order of `Ease`.
    static const QEasingCurve curves[] = {Qt::Linear,    Qt::InSine,     Qt::OutSine,   Qt::InOutSine, Qt::InQuad,
                                          Qt::OutQuad,   Qt::InOutQuad,  Qt::InCubic,   Qt::OutCubic,  Qt::InOutCubic,
                                          Qt::InExpo,    Qt::OutExpo,    Qt::InOutExpo, Qt::InBack,    Qt::OutBack,
                                          Qt::InOutBack, Qt::OutElastic, Qt::OutBounce};
    // Checks the count only; a new `Ease` also needs its curve at the matching position, since the
    // value is the index.
    static_assert(std::size(curves) == static_cast<size_t>(Ease::OutBounce) + 1);
    // Some of the formulas miss their ends by a rounding error.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    return static_cast<float>(curves[static_cast<size_t>(ease)].valueForProgress(time));
}

Curve Keyframes(std::vector<Keyframe> keys) {
    if (keys.empty()) throw ArgumentException("A curve needs at least one key");
    // The function owns the keys, so it outlives the caller's vector.
    return [keys = std::move(keys)](float time) {
        // Finds the first key later than `time`. Thus `previous.Time <= time < next->Time`, and
        // the division below never meets zero, even for keys with equal times, of which the last
        // wins.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
        if (next == keys.begin()) return keys.front().Value;
        // Outside the keys the nearest value holds.
        if (next == keys.end()) return keys.back().Value;
        const Keyframe& previous = *(next - 1);
        const float share = (time - previous.Time) / (next->Time - previous.Time);
        return std::lerp(previous.Value, next->Value, Evaluate(Ease::InOutSine, share));
    };
}

}  // namespace homeroom::tween
