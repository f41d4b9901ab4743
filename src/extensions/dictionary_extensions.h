#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <utility>

#include "platform/base/ordered_map.h"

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

/// The elements by key, in their order. Two with the same key throw `ArgumentException`.
template <std::ranges::input_range R, class Selector>
auto ToDictionary(const R& source, Selector keyOf) {
    using Element = std::ranges::range_value_t<R>;
    OrderedMap<std::decay_t<std::invoke_result_t<Selector&, const Element&>>, Element> map;
    for (const auto& element : source) {
        if (!map.try_emplace(std::invoke(keyOf, element), element).second) {
            throw ArgumentException("An item with the same key has already been added.");
        }
    }
    return map;
}

}  // namespace DictionaryExtensions

}  // namespace homeroom
