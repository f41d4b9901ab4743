#pragma once

#include <memory>

#include "platform/rx/subject.h"

namespace homeroom::rx {

/// An element that came or went, and where it stood.
template <class T>
struct CollectionEvent {
    int Index;
    T Value;
};

/// A list that reports its changes: first the element, then the count. Copies share the list.
template <class T>
class ReadOnlyCollection {
public:
    int Count() const { return static_cast<int>(Items().size()); }
    bool IsEmpty() const { return Items().empty(); }
    bool Contains(const T& value) const { return std::find(begin(), end(), value) != end(); }
    const T& operator[](int index) const { return Items().at(index); }

    const std::vector<T>& Items() const { return _state->Items; }
    /// A copy, to walk while the loop's body may change the collection.
    std::vector<T> Snapshot() const { return Items(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    Observable<CollectionEvent<T>> ObserveAdd() const { return _state->Added; }
    Observable<CollectionEvent<T>> ObserveRemove() const { return _state->Removed; }
    /// `Clear` reports this in place of each removal.
    Observable<Unit> ObserveReset() const { return _state->Cleared; }

    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return _state->CountChanged;
        return Defer([self = *this] { return self._state->CountChanged.StartWith(self.Count()); });
    }

protected:
    struct State {
        std::vector<T> Items;
        Subject<CollectionEvent<T>> Added;
        Subject<CollectionEvent<T>> Removed;
        Subject<Unit> Cleared;
        Subject<int> CountChanged;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The owner's side of a collection; hand it out as a `ReadOnlyCollection`.
template <class T>
class Collection : public ReadOnlyCollection<T> {
public:
    void Add(T value) const { Insert(this->Count(), std::move(value)); }

    void Insert(int index, T value) const {
        const auto state = this->_state;
        state->Items.insert(state->Items.begin() + index, value);
        state->Added.OnNext({index, std::move(value)});
        state->CountChanged.OnNext(static_cast<int>(state->Items.size()));
    }

    bool Remove(const T& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        if (found == this->end()) return false;
        RemoveAt(static_cast<int>(found - this->begin()));
        return true;
    }

    void RemoveAt(int index) const {
        const auto state = this->_state;
        T value = std::move(state->Items.at(index));
        state->Items.erase(state->Items.begin() + index);
        state->Removed.OnNext({index, std::move(value)});
        state->CountChanged.OnNext(static_cast<int>(state->Items.size()));
    }

    void Clear() const {
        const auto state = this->_state;
        const auto items = std::exchange(state->Items, {});
        state->Cleared.OnNext();
        if (!items.empty()) state->CountChanged.OnNext(static_cast<int>(state->Items.size()));
    }
};

template <class K, class V>
struct DictionaryEntry {
    K Key;
    V Value;
};

/// A small map in insertion order that reports its changes. Copies share the map.
template <class K, class V>
class ReadOnlyDictionary {
public:
    using Entry = DictionaryEntry<K, V>;

    int Count() const { return _entries.Count(); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    /// Null if there is no such key. Valid until the dictionary changes.
    const V* Find(const K& key) const {
        const int index = IndexOf(key);
        return index < Count() ? &_entries[index].Value : nullptr;
    }
    const V& At(const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Observable<Entry> ObserveAdd() const { return _entries.ObserveAdd().Select(&CollectionEvent<Entry>::Value); }
    Observable<Entry> ObserveRemove() const { return _entries.ObserveRemove().Select(&CollectionEvent<Entry>::Value); }
    /// An entry with its new value.
    Observable<Entry> ObserveReplace() const { return _replaced; }
    Observable<Unit> ObserveReset() const { return _entries.ObserveReset(); }
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return _entries.ObserveCountChanged(notifyCurrentCount);
    }

protected:
    struct Entries : Collection<Entry> {
        V& ValueAt(int index) const { return this->_state->Items[index].Value; }
    };

    int IndexOf(const K& key) const {
        return static_cast<int>(std::find_if(begin(), end(), [&](const Entry& entry) { return entry.Key == key; }) -
                                begin());
    }

    Entries _entries;
    Subject<Entry> _replaced;
};

/// The owner's side of a dictionary; hand it out as a `ReadOnlyDictionary`.
template <class K, class V>
class Dictionary : public ReadOnlyDictionary<K, V> {
public:
    void Add(K key, V value) const {
        if (this->ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
        this->_entries.Add({std::move(key), std::move(value)});
    }

    /// Adds or replaces.
    void Set(K key, V value) const {
        const int index = this->IndexOf(key);
        if (index == this->Count()) return this->_entries.Add({std::move(key), std::move(value)});
        this->_entries.ValueAt(index) = value;
        this->_replaced.OnNext({std::move(key), std::move(value)});
    }

    bool Remove(const K& key) const {
        const int index = this->IndexOf(key);
        if (index == this->Count()) return false;
        this->_entries.RemoveAt(index);
        return true;
    }

    void Clear() const { this->_entries.Clear(); }
};

}  // namespace homeroom::rx
