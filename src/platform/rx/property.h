#pragma once

#include "platform/rx/subject.h"

namespace homeroom::rx {

/// Makes a property that has no value yet: it reads as the default and replays nothing.
inline constexpr struct NoValueTag {
} NoValue;

/// A value and the stream of its changes. A subscriber hears the current value at once. Copies share the property.
template <class T>
class ReadOnlyProperty : public Observable<T> {
public:
    /// Has no value, and never will.
    ReadOnlyProperty() : ReadOnlyProperty(T{}, false) {}
    /// A constant.
    explicit ReadOnlyProperty(T value) : ReadOnlyProperty(std::move(value), true) {}

    const T& Value() const { return Hub().Value; }
    bool HasValue() const { return Hub().HasValue; }
    /// The values after the current one.
    Observable<T> Changes() const {
        return Defer([self = *this] { return self.Skip(self.HasValue() ? 1 : 0); });
    }

protected:
    struct State final : detail::Broadcast {
        State(T value, bool hasValue) : Value(std::move(value)), HasValue(hasValue) {}
        void Replay(detail::Sink& sink) override {
            if (!HasValue) return;
            // A copy, because the subscriber may set the property while it reads the value.
            const T current = Value;
            sink.Next(&current);
        }
        T Value;
        bool HasValue;
    };

    ReadOnlyProperty(T value, bool hasValue) : Observable<T>(new State(std::move(value), hasValue)) {}
    State& Hub() const { return static_cast<State&>(*this->_stream); }
};

/// The owner's side of a property; hand it out as a `ReadOnlyProperty`.
template <class T>
class Property : public ReadOnlyProperty<T> {
public:
    Property() : ReadOnlyProperty<T>(T{}, true) {}
    explicit Property(T value) : ReadOnlyProperty<T>(std::move(value), true) {}
    explicit Property(NoValueTag) {}

    /// Does nothing if the value equals the current one. Values that cannot be compared always count as new.
    void SetValue(T value) const {
        if constexpr (std::equality_comparable<T>) {
            if (this->HasValue() && this->Value() == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) const {
        auto& hub = this->Hub();
        hub.Value = value;
        hub.HasValue = true;
        hub.Next(&value);
    }

    /// Takes every value of `source`.
    [[nodiscard]] Disposable Follow(const Observable<T>& source) const {
        return source.Subscribe([self = *this](const T& value) { self.SetValue(value); });
    }
};

template <class T>
ReadOnlyProperty<T> Observable<T>::ToReadOnlyProperty(IDisposer& disposer) const {
    const Property<T> property(NoValue);
    property.Follow(*this).AddTo(disposer);
    return property;
}

/// A property that starts from a stored field and writes every change straight back, before anyone else hears of it.
template <class T>
Property<T> Persisted(T& field, IDisposer& disposer) {
    Property<T> property(field);
    property.Subscribe([&field](const T& value) { field = value; }).AddTo(disposer);
    return property;
}

/// A trigger that fires only while its condition holds.
template <class T = Unit>
class Command : public Observable<T> {
public:
    explicit Command(ReadOnlyProperty<bool> canExecute = ReadOnlyProperty<bool>(true))
        : Observable<T>(new detail::Broadcast), _canExecute(std::move(canExecute)) {}

    ReadOnlyProperty<bool> CanExecute() const { return _canExecute; }

    bool Execute(const T& value = {}) const {
        if (!_canExecute.Value()) return false;
        static_cast<detail::Broadcast&>(*this->_stream).Next(&value);
        return true;
    }

private:
    ReadOnlyProperty<bool> _canExecute;
};

}  // namespace homeroom::rx
