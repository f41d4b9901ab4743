/*
 * Maps ids to type-erased elements, either by scanning a vector or by hashing.
 * `MakeCollectionAdapter` picks one from the details, and the repositories then work through the
 * interface alone. `Get` lends a raw pointer while the adapter shares ownership. Neither `Add`
 * reports a duplicate, so callers look the id up first.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/errors.h"

namespace homeroom {

enum class RepositoryImplCollectionKind { List = 0, Dictionary = 1 };

/// How a repository finds its ids. It changes the cost of a lookup and nothing else.
struct RepositoryImplDetails {
    RepositoryImplCollectionKind CollectionKind = RepositoryImplCollectionKind::List;
    std::size_t InitialCapacity = 16;
};

/// A repository's index from ids to elements. It is blind to their type, so that it compiles once per id type.
template <class TId>
class ICollectionAdapter {
public:
    virtual ~ICollectionAdapter() = default;
    /// Null when absent.
    virtual void* Get(const TId& id) const = 0;
    // `shared_ptr<void>` keeps the deleter of the original type, so the element is still destroyed
    // as what it is. Whoever reads it through `Get` must cast back to the very type that was
    // stored.
    virtual void Add(const TId& id, std::shared_ptr<void> element) = 0;
    virtual void Remove(const TId& id) = 0;
};

template <class TId>
class ListAdapter final : public ICollectionAdapter<TId> {
public:
    // Growing past the capacity moves the pairs but not the elements they point to, so pointers
    // from `Get` stay good.
    explicit ListAdapter(std::size_t capacity) { _list.reserve(capacity); }

    void* Get(const TId& id) const override {
        for (const auto& [storedId, element] : _list) {
            if (storedId == id) return element.get();
        }
        return nullptr;
    }

    void Add(const TId& id, std::shared_ptr<void> element) override { _list.emplace_back(id, std::move(element)); }

    void Remove(const TId& id) override {
        std::erase_if(_list, [&](const auto& entry) { return entry.first == id; });
    }

private:
    std::vector<std::pair<TId, std::shared_ptr<void>>> _list;
};

template <class TId>
class DictionaryAdapter final : public ICollectionAdapter<TId> {
public:
    // Here the capacity is a minimum number of buckets, not room for that many elements.
    explicit DictionaryAdapter(std::size_t capacity) : _dictionary(capacity) {}

    void* Get(const TId& id) const override {
        const auto found = _dictionary.find(id);
        return found == _dictionary.end() ? nullptr : found->second.get();
    }

    void Add(const TId& id, std::shared_ptr<void> element) override { _dictionary.emplace(id, std::move(element)); }
    void Remove(const TId& id) override { _dictionary.erase(id); }

private:
    std::unordered_map<TId, std::shared_ptr<void>> _dictionary;
};

template <class TId>
std::unique_ptr<ICollectionAdapter<TId>> MakeCollectionAdapter(const RepositoryImplDetails& details) {
    switch (details.CollectionKind) {
        case RepositoryImplCollectionKind::List: return std::make_unique<ListAdapter<TId>>(details.InitialCapacity);
        case RepositoryImplCollectionKind::Dictionary:
            return std::make_unique<DictionaryAdapter<TId>>(details.InitialCapacity);
    }
    // Reached only by a value outside the enum: 2, cast from an integer, gives "collectionKind:
    // 2".
    throw ArgumentOutOfRangeException("collectionKind: " + std::to_string(static_cast<int>(details.CollectionKind)));
}

}  // namespace homeroom
