#pragma once

#include <memory>

#include "platform/rx/collection.h"

namespace homeroom {

/// What every store of one element per id can tell. An element that leaves stays valid until the end of the frame.
template <class TId, class TElement>
class IRepository {
public:
    using Id = TId;
    using Element = TElement;

    virtual ~IRepository() = default;

    /// Null if the id has no element. Never creates one.
    virtual TElement* Find(TId id) const = 0;
    bool Contains(TId id) const { return Find(id) != nullptr; }
    /// In the order of storing. Walk its `Snapshot()` if the loop's body may add or remove elements.
    virtual const rx::ReadOnlyCollection<std::shared_ptr<TElement>>& Elements() const = 0;
};

/// Elements that are made on first access, and leave when the scope of their id ends.
template <class TId, class TElement>
class ILazyRepository : public IRepository<TId, TElement> {
public:
    virtual TElement& ByIdOrCreate(TId id) = 0;
};

/// Elements that are created or added explicitly, and leave when the scope of their id ends.
/// A missing or duplicate id throws `CommonRepositoriesException`.
template <class TId, class TElement>
class IManagedRepository : public IRepository<TId, TElement> {
public:
    virtual TElement& ById(TId id) const = 0;
    virtual TElement& Create(TId id) = 0;
    virtual void Add(TId id, std::shared_ptr<TElement> element) = 0;
};

/// Elements without scopes, which stay until they are removed.
/// A missing or duplicate id throws `CommonRepositoriesException`.
template <class TId, class TElement>
class ICollection : public IRepository<TId, TElement> {
public:
    virtual TElement& ById(TId id) const = 0;
    virtual void Add(TId id, std::shared_ptr<TElement> element) = 0;
    virtual void Remove(TId id) = 0;
};

/// Makes a repository's elements. Whatever an element owns is tied to `disposer`, the scope of its id.
template <class TId, class TElement>
class IElementFactory {
public:
    virtual ~IElementFactory() = default;

    virtual std::shared_ptr<TElement> Create(TId id, IDisposer& disposer) = 0;
};

}  // namespace homeroom
