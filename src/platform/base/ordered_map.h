#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <utility>

#include "platform/base/errors.h"

namespace homeroom {

/// A small map that keeps the order of insertion. A reference to a value stays valid until that entry is erased.
/// Keys need only `==`; a lookup walks the entries. It speaks the vocabulary of `std::map`.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const Key& key) { return std::find_if(begin(), end(), HasKey{key}); }
    const_iterator find(const Key& key) const { return std::find_if(begin(), end(), HasKey{key}); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// Throws `KeyNotFoundException`.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw KeyNotFoundException("The given key was not present in the map.");
        return found->second;
    }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end()) return {found, false};
        return {append(key, Value(std::forward<Args>(args)...)), true};
    }
    /// Adds an entry without looking whether the key is taken.
    iterator append(Key key, Value value) { return _entries.emplace(end(), std::move(key), std::move(value)); }

    size_t erase(const Key& key) { return _entries.remove_if(HasKey{key}); }
    iterator erase(const_iterator position) { return _entries.erase(position); }
    void clear() { _entries.clear(); }

    /// Appends an entry to another map, which must not have its key, and takes it from this one. References stay valid.
    void transfer(const_iterator position, OrderedMap& target) {
        target._entries.splice(target.end(), _entries, position);
    }

    bool operator==(const OrderedMap&) const = default;

private:
    struct HasKey {
        const Key& Wanted;
        bool operator()(const value_type& entry) const { return entry.first == Wanted; }
    };

    std::list<value_type> _entries;
};

}  // namespace homeroom
