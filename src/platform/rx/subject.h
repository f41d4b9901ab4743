#pragma once

#include <deque>
#include <limits>
#include <unordered_map>

#include "platform/base/type_name.h"
#include "platform/rx/observable.h"

namespace homeroom::rx {

/// A stream into which its owner pushes. Copies share the stream; hand it out as an `Observable`.
template <class T = Unit>
class Subject : public Observable<T> {
public:
    Subject() : Subject(new detail::Broadcast) {}

    /// A subject that logs what a subscriber throws and goes on to the next.
    static Subject Isolating() { return Subject(new detail::Broadcast(true)); }

    void OnNext(const T& value) const { Hub().Next(&value); }
    void OnNext() const
        requires std::is_same_v<T, Unit>
    {
        OnNext(Unit{});
    }
    void OnError(const Error& error) const { Hub().Stop(error); }
    void OnCompleted() const { Hub().Stop(nullptr); }
    bool HasObservers() const { return Hub().HasObservers(); }

private:
    explicit Subject(detail::Broadcast* hub) : Observable<T>(hub) {}
    detail::Broadcast& Hub() const { return static_cast<detail::Broadcast&>(*this->_stream); }
};

/// A subject that first tells a new subscriber its last `capacity` values, even after it has ended.
template <class T = Unit>
class ReplaySubject : public Observable<T> {
public:
    explicit ReplaySubject(size_t capacity = std::numeric_limits<size_t>::max())
        : Observable<T>(new History(capacity)) {}

    void OnNext(const T& value) const {
        auto& hub = Hub();
        if (hub.IsStopped()) return;
        hub.Values.push_back(value);
        if (hub.Values.size() > hub.Capacity) hub.Values.pop_front();
        hub.Next(&value);
    }
    void OnNext() const
        requires std::is_same_v<T, Unit>
    {
        OnNext(Unit{});
    }
    void OnError(const Error& error) const { Hub().Stop(error); }
    void OnCompleted() const { Hub().Stop(nullptr); }

private:
    struct History final : detail::Broadcast {
        explicit History(size_t capacity) : Capacity(capacity) {}
        void Replay(detail::Sink& sink) override {
            for (const T& value : std::deque<T>(Values)) {
                sink.Next(&value);
            }
        }
        std::deque<T> Values;
        size_t Capacity;
    };

    History& Hub() const { return static_cast<History&>(*this->_stream); }
};

/// One stream for each message type, by the type at the call. Nothing is stored.
class MessageBroker {
public:
    template <class T>
    Observable<T> Receive() {
        return Observable<T>(&Hub(TypeIdOf<T>()));
    }

    template <class T>
    void Publish(const T& message) {
        Hub(TypeIdOf<T>()).Next(&message);
    }

private:
    detail::Broadcast& Hub(TypeId type);

    std::unordered_map<TypeId, detail::Ref<detail::Broadcast>> _hubs;
};

}  // namespace homeroom::rx
