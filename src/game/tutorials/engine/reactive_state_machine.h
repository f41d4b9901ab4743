/*
 * Keeps a current state as an observable property and checks each requested move against a list of
 * transitions that a fluent builder collects. An allowed move sets the property; a refused one
 * leaves it alone and either throws or logs a warning. The logger is held by reference and must
 * outlive both the builder and the machine.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/logging/logger.h"
#include "platform/rx/property.h"

namespace homeroom {

template <class T>
struct StateTransition {
    /// Empty for a move from any state.
    std::optional<T> From;
    T To;

    // Without a `From`, `value_or` yields `from` itself, so the comparison holds for every source.
    // With `From` = Running and `To` = Completed, a move from None to Completed fails, because
    // Running differs from None.
    bool Matches(T from, T to) const { return To == to && From.value_or(from) == from; }
};

/// A state that makes only the listed moves; without any, it makes all.
template <class T>
    requires std::is_enum_v<T>
class ReactiveStateMachine {
public:
    ReactiveStateMachine(T defaultState, std::vector<StateTransition<T>> transitions, bool throwOnBadTransitionAttempt,
                         IMVPLogger& logger)
        : _transitions(std::move(transitions)),
          _throwOnBadTransitionAttempt(throwOnBadTransitionAttempt),
          _logger(logger),
          _state(defaultState) {}

    rx::ReadOnlyProperty<T> State() const { return _state; }

    void To(T to) {
        const T from = _state.Value();
        const auto allows = [from, to](const StateTransition<T>& transition) { return transition.Matches(from, to); };
        // The empty list needs its own test, as `any_of` finds nothing in it and would refuse
        // every move. Once there is a list, a move to the present state must be listed too.
        if (_transitions.empty() || std::ranges::any_of(_transitions, allows)) return _state.SetValue(to);

        const auto message =
            text::Format("StateMachine<{0}>: Transition {1} ---> {2} is not allowed", TypeName<T>(), from, to);
        if (_throwOnBadTransitionAttempt) throw InvalidOperationException(message);
        _logger.Warning(message);
    }

private:
    std::vector<StateTransition<T>> _transitions;
    bool _throwOnBadTransitionAttempt;
    IMVPLogger& _logger;
    rx::Property<T> _state;
};

template <class T>
class StateMachineBuilder {
public:
    explicit StateMachineBuilder(IMVPLogger& logger) : _logger(logger) {}

    StateMachineBuilder& Default(T defaultValue) {
        _defaultValue = defaultValue;
        return *this;
    }
    StateMachineBuilder& Allow(T from, T to) {
        _transitions.push_back({from, to});
        return *this;
    }
    StateMachineBuilder& AllowFromAny(T to) {
        _transitions.push_back({std::nullopt, to});
        return *this;
    }
    /// Otherwise a refused move is only a warning.
    StateMachineBuilder& ThrowOnBadTransitionAttempt(bool shouldThrow) {
        _shouldThrow = shouldThrow;
        return *this;
    }

    // Copies the list, so later calls on the builder don't reach a machine that is already built.
    ReactiveStateMachine<T> Build() const { return {_defaultValue, _transitions, _shouldThrow, _logger}; }

private:
    IMVPLogger& _logger;
    T _defaultValue{};
    bool _shouldThrow = true;
    std::vector<StateTransition<T>> _transitions;
};

}  // namespace homeroom
