#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace homeroom {

/// For the standard maps and `OrderedMap`.
inline namespace DictionaryExtensions {

/// The stored value. For a missing key it first stores what `factory` makes, with or without the key as argument.
template <class Map, class Factory>
typename Map::mapped_type& GetOrAdd(Map& map, const typename Map::key_type& key, Factory factory) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
    if constexpr (std::invocable<Factory&>) {
        return map.try_emplace(key, factory()).first->second;
    } else {
        return map.try_emplace(key, factory(key)).first->second;
    }
}

/// `fallback` is a value, or a function that is called only for a missing key. Nothing is stored.
template <class Map, class Fallback = typename Map::mapped_type>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key, Fallback fallback = {}) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
    if constexpr (std::invocable<Fallback&>) {
        return fallback();
    } else {
        return fallback;
    }
}

template <class Map>
void SetOrAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    if (const auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.try_emplace(key, std::move(value));
    }
}

/// A new map with the entries of both; `collection` wins where they share a key.
template <class Map>
[[nodiscard]] Map AddRangeOverwrite(Map source, const Map& collection) {
    for (const auto& [key, value] : collection) {
        SetOrAdd(source, key, value);
    }
    return source;
}

}  // namespace DictionaryExtensions

}  // namespace homeroom
