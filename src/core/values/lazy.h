#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

namespace homeroom {

/// A value that is computed on its first read and then kept. A computation that throws is tried again.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> create) : _create(std::move(create)) {}

    const T& Value() const {
        if (!_value) {
            _value.emplace(_create());
            _create = nullptr;
        }
        return *_value;
    }

    /// Computes the value now rather than at the first read.
    void Initialize() const { Value(); }

private:
    mutable std::function<T()> _create;
    mutable std::optional<T> _value;
};

/// One lazy value per key.
template <class Key, class T>
class LazyDictionary {
public:
    explicit LazyDictionary(std::function<T(const Key&)> create) : _create(std::move(create)) {}

    const T& operator[](const Key& key) const {
        if (const auto found = _values.find(key); found != _values.end()) return found->second;
        return _values.emplace(key, _create(key)).first->second;
    }

private:
    std::function<T(const Key&)> _create;
    mutable std::unordered_map<Key, T> _values;
};

}  // namespace homeroom
