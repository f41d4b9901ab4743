/*
 * Builds tweens that take one property of a target to an end value, or wobble it around its
 * present one. The public functions pick a property type, whose static `Get` and `Set` adapt at
 * compile time to the accessors that the target has, and pass it to `PropertyTo` or
 * `WobbleProperty`. Both supply a formula to `AnimateProperty`, which holds the target, records
 * the start value and writes the formula's result on each update.
 */
#pragma once

#include "platform/tween/tween.h"
#include "platform/tween/wobble.h"

/// Tweens of the properties that scene nodes and widgets share. Each starts from the value that it finds when it
/// begins. A target that is a copyable handle is held by value; any other must outlive the tween.
namespace homeroom::tween {
namespace detail {

// `Get` and `Set` each look for the local accessor first. The branch not taken is not
// instantiated, so a target needs only one of the two pairs. The other property types work the
// same way.
struct Scale {
    static auto Get(const auto& target) {
        if constexpr (requires { target.LocalScale(); }) {
            return target.LocalScale();
        } else {
            return target.Scale();
        }
    }
    static void Set(auto& target, auto value) {
        if constexpr (requires { target.SetLocalScale(value); }) {
            target.SetLocalScale(value);
        } else {
            target.SetScale(value);
        }
    }
};

struct Position {
    static auto Get(const auto& target) {
        if constexpr (requires { target.LocalPosition(); }) {
            return target.LocalPosition();
        } else {
            return target.Offset();
        }
    }
    static void Set(auto& target, auto value) {
        if constexpr (requires { target.SetLocalPosition(value); }) {
            target.SetLocalPosition(value);
        } else {
            target.SetOffset(value);
        }
    }
};

struct Rotation {
    static auto Get(const auto& target) {
        if constexpr (requires { target.LocalRotation(); }) {
            return target.LocalRotation();
        } else {
            return target.Rotation();
        }
    }
    static void Set(auto& target, auto value) {
        if constexpr (requires { target.SetLocalRotation(value); }) {
            target.SetLocalRotation(value);
        } else {
            target.SetRotation(value);
        }
    }
};

struct Alpha {
    static float Get(const auto& target) {
        if constexpr (requires { target.Opacity(); }) {
            return target.Opacity();
        } else {
            return target.Alpha();
        }
    }
    static void Set(auto& target, float value) {
        if constexpr (requires { target.SetOpacity(value); }) {
            target.SetOpacity(value);
        } else {
            target.SetAlpha(value);
        }
    }
};

/// One component of a vector property, leaving the others to other tweens.
template <class Property, int Index>
struct Axis {
    static float Get(const auto& target) { return Property::Get(target)[Index]; }
    static void Set(auto& target, float value) {
        // Read anew on each update, so that `MoveXTo` and `MoveYTo` can run on one target
        // together. Writing back a vector kept from the beginning would undo the other axis.
        auto vector = Property::Get(target);
        vector[Index] = value;
        Property::Set(target, vector);
    }
};

// What the property's `Get` returns for this target: a float for `Axis` and `Alpha`, otherwise the
// accessor's own type without its reference.
template <class Property, class Target>
using ValueOf = decltype(Property::Get(std::declval<Target>()));

// A copyable target is held as a copy. For the rest `Target` is an lvalue reference, as
// `AnimateProperty` asserts, so the caller's own object is changed.
template <class Target, class Plain = std::remove_cvref_t<Target>>
struct Holder {
    using Type = std::conditional_t<std::copyable<Plain>, Plain, Target>;
};

// A target type can name a `TweenHandle` to be held in its place, even if it is copyable itself.
// The target must convert to the handle implicitly, and the handle needs the property's accessors.
template <class Target, class Plain>
    requires requires { typename Plain::TweenHandle; }
struct Holder<Target, Plain> {
    using Type = typename Plain::TweenHandle;
};

/// Sets the property to `animate(start, share)`, where `start` is its value when the tween began.
template <class Property, class Target, class Apply>
Tween AnimateProperty(Target&& target, float seconds, Apply animate) {
    using Plain = std::remove_cvref_t<Target>;
    static_assert(std::copyable<Plain> || std::is_lvalue_reference_v<Target>, "The target would not outlive the tween");
    struct State {
        typename Holder<Target>::Type Held;
        ValueOf<Property, Target> Start{};
    };
    // Shared, because the begin callback writes `Start` and the update callback reads it. With a
    // copy in each, the update would see only the default value.
    const auto state = std::make_shared<State>(State{target});
    // The start is read when the timeline first begins and not again after a rewind, so `Restart`
    // returns to the original value.
    return Animate(
        seconds, [state, animate](float share) { Property::Set(state->Held, animate(state->Start, share)); },
        [state] { state->Start = Property::Get(state->Held); });
}

template <class Property, class Target, class End>
Tween PropertyTo(Target&& target, End end, float seconds) {
    using Value = ValueOf<Property, Target>;
    // The end is converted to the property's type up front, so `ScaleTo(target, 2.0F, 1)` aims at
    // 2 on each axis of a vector.
    return AnimateProperty<Property>(
        std::forward<Target>(target), seconds,
        [end = Value(end)](Value start, float share) { return Interpolate(start, end, share); });
}

template <class Property, class Target>
Tween WobbleProperty(Target&& target, float seconds, Wobble wobble) {
    using Value = ValueOf<Property, Target>;
    const auto offset = [wobble = std::move(wobble)](Value start, float share) {
        if constexpr (std::same_as<Value, float>) {
            return start + wobble(share).x;
        } else {
            // For a `Vector2` property this conversion drops z.
            return start + Value(wobble(share));
        }
    };
    // Replaces the `OutQuad` that `Animate` sets. Each swing of a wobble is already eased, and a
    // second curve over the whole would distort the timing of the swings.
    return AnimateProperty<Property>(std::forward<Target>(target), seconds, offset).SetEase(Ease::Linear);
}

// The overloads bring a punch or strength to the three components that wobbles use. A `Vector2`
// gets a z of 0.
inline Vector3 Widen(float value) {
    return Vector3(value);
}
inline Vector3 Widen(Vector2 value) {
    return {value, 0};
}
inline Vector3 Widen(Vector3 value) {
    return value;
}

}  // namespace detail

/// `scale` is a vector, or one number for all axes.
template <class Target>
Tween ScaleTo(Target&& target, auto scale, float seconds) {
    return detail::PropertyTo<detail::Scale>(std::forward<Target>(target), scale, seconds);
}

template <class Target>
Tween ScaleXTo(Target&& target, float x, float seconds) {
    return detail::PropertyTo<detail::Axis<detail::Scale, 0>>(std::forward<Target>(target), x, seconds);
}

template <class Target>
Tween ScaleYTo(Target&& target, float y, float seconds) {
    return detail::PropertyTo<detail::Axis<detail::Scale, 1>>(std::forward<Target>(target), y, seconds);
}

/// Positions and rotations are relative to the target's parent; a widget's position, to where its layout puts it.
template <class Target>
Tween MoveTo(Target&& target, detail::ValueOf<detail::Position, Target> position, float seconds) {
    // `position` takes no part in deducing `Target`, so callers can pass a braced list or any
    // value that converts.
    return detail::PropertyTo<detail::Position>(std::forward<Target>(target), position, seconds);
}

template <class Target>
Tween MoveXTo(Target&& target, float x, float seconds) {
    return detail::PropertyTo<detail::Axis<detail::Position, 0>>(std::forward<Target>(target), x, seconds);
}

template <class Target>
Tween MoveYTo(Target&& target, float y, float seconds) {
    return detail::PropertyTo<detail::Axis<detail::Position, 1>>(std::forward<Target>(target), y, seconds);
}

template <class Target>
Tween RotateTo(Target&& target, detail::ValueOf<detail::Rotation, Target> rotation, float seconds) {
    return detail::PropertyTo<detail::Rotation>(std::forward<Target>(target), rotation, seconds);
}

template <class Target>
Tween FadeTo(Target&& target, float alpha, float seconds) {
    return detail::PropertyTo<detail::Alpha>(std::forward<Target>(target), alpha, seconds);
}

/// For the arguments of these three, see wobble.h. `punch` and `strength` are vectors, or one number for all axes.
template <class Target>
Tween PunchScale(Target&& target, auto punch, float seconds, int vibrato = 10, float elasticity = 1) {
    // `seconds` also sets the number of swings: 0.5 s at a vibrato of 10 gives 5. Their four peaks
    // are scaled by 1, 0.8, 0.6 and 0.4, and the last swing returns to rest.
    return detail::WobbleProperty<detail::Scale>(std::forward<Target>(target), seconds,
                                                 PunchWobble(detail::Widen(punch), seconds, vibrato, elasticity));
}

template <class Target>
Tween PunchPosition(Target&& target, auto punch, float seconds, int vibrato = 10, float elasticity = 1) {
    return detail::WobbleProperty<detail::Position>(std::forward<Target>(target), seconds,
                                                    PunchWobble(detail::Widen(punch), seconds, vibrato, elasticity));
}

template <class Target>
Tween ShakePosition(Target&& target, auto strength, float seconds, int vibrato = 10, float randomnessDegrees = 90) {
    // The angle moves on by 180 degrees a jerk, so with a randomness of 0 the shake runs along x
    // alone, apart from rounding.
    return detail::WobbleProperty<detail::Position>(
        std::forward<Target>(target), seconds,
        ShakeWobble(detail::Widen(strength), seconds, vibrato, randomnessDegrees));
}

}  // namespace homeroom::tween
