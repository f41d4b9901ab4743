#pragma once

#include <algorithm>
#include <deque>
#include <typeinfo>

#include "platform/rx/subject.h"

namespace homeroom {

/// What the observers of a stack or a queue see. It changes first and tells them afterwards.
/// Its streams read it, so their subscriptions must not begin after it is gone.
template <class T>
class ReadOnlyReactiveSequence {
public:
    ReadOnlyReactiveSequence(const ReadOnlyReactiveSequence&) = delete;
    ReadOnlyReactiveSequence& operator=(const ReadOnlyReactiveSequence&) = delete;

    rx::Observable<T> ObserveAdd() const { return _added; }
    rx::Observable<T> ObserveRemove() const { return _removed; }
    int Count() const { return static_cast<int>(_entries.size()); }

    /// The entry that goes next. Iteration starts with it.
    const T& Peek() const {
        if (_entries.empty()) throw InvalidOperationException("The collection is empty.");
        return _entries.front();
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Whether any entry satisfies `predicate`: at once, and again after every change.
    template <class Predicate>
    rx::Observable<bool> ObserveContains(Predicate predicate) const {
        return Counts(true).Select([this, predicate] { return std::ranges::any_of(_entries, predicate); });
    }

protected:
    ReadOnlyReactiveSequence() = default;
    ~ReadOnlyReactiveSequence() = default;

    rx::Observable<int> Counts(bool startWithCurrent) const {
        const auto counts = _added.Merge(_removed).Select([this] { return Count(); });
        return startWithCurrent ? counts.StartWith(Count()) : counts;
    }

    T TakeNext() {
        T entry = Peek();
        _entries.pop_front();
        _removed.OnNext(entry);
        return entry;
    }

    std::deque<T> _entries;
    rx::Subject<T> _added;
    rx::Subject<T> _removed;
};

template <class T>
class IReadOnlyReactiveStack : public ReadOnlyReactiveSequence<T> {
public:
    /// Starts with the count at the time of this call.
    rx::Observable<int> ObserveCountChanged() const { return this->Counts(true); }

    /// On a stack of pointers: whether an entry is exactly an `Entry`, not something derived from it.
    template <class Entry>
    rx::Observable<bool> ObserveContains() const {
        return ReadOnlyReactiveSequence<T>::ObserveContains([](const T& entry) {
            const auto& object = *entry;
            return typeid(object) == typeid(Entry);
        });
    }
};

template <class T>
class ReactiveStack final : public IReadOnlyReactiveStack<T> {
public:
    void Push(T entry) {
        this->_entries.push_front(entry);
        this->_added.OnNext(entry);
    }

    T Pop() { return this->TakeNext(); }
};

template <class T>
class IReadOnlyReactiveQueue : public ReadOnlyReactiveSequence<T> {
public:
    /// If asked to, starts with the count at the time of this call.
    rx::Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return this->Counts(notifyCurrentCount);
    }
};

template <class T>
class ReactiveQueue final : public IReadOnlyReactiveQueue<T> {
public:
    void Enqueue(T entry) {
        this->_entries.push_back(entry);
        this->_added.OnNext(entry);
    }

    T Dequeue() { return this->TakeNext(); }
};

}  // namespace homeroom
