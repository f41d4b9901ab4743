#pragma once

#include <deque>

#include "core/views/view_factory.h"

namespace homeroom {

/// A view that is used again and again. Its pool resets it each time it hands it out, and each time it takes it back.
class IPooledView {
public:
    virtual ~IPooledView() = default;
    virtual void ResetView() = 0;
};

/// Lends views out. They end with the scope that bound the pool, by `BindViewPool`.
template <class TView>
class IViewPool {
public:
    virtual ~IViewPool() = default;

    /// The view comes back when the disposer ends, unless it has come back before.
    virtual TView& Spawn(IDisposer& disposer, const ViewParent& parent = {}) = 0;
    virtual TView& Spawn() = 0;
    /// Throws `InvalidOperationException` unless this pool has lent the view out.
    virtual void Despawn(TView& view) = 0;
    virtual void DespawnIfSpawned(TView& view) = 0;
    /// False only while the view lies in this pool.
    virtual bool IsSpawned(const TView& view) const = 0;

    virtual int NumActive() const = 0;
    virtual int NumInactive() const = 0;
    int NumTotal() const { return NumActive() + NumInactive(); }
    /// Makes or destroys views until this many lie ready.
    virtual void Resize(int inactiveCount) = 0;
};

/// A pool's bookkeeping, for views of any type. It knows each by the address under which it is handed out.
class ViewStock {
public:
    struct Product {
        void* Address;
        OwnedView View;
        /// Null for a view that needs no resetting.
        IPooledView* Resettable;
    };

    ViewStock(std::string groupName, std::function<Product()> make);
    ViewStock(const ViewStock&) = delete;
    ViewStock& operator=(const ViewStock&) = delete;
    ~ViewStock() { Clear(); }

    void* Spawn(IDisposer* disposer, const ViewParent& parent);
    void Despawn(const void* address);
    void DespawnIfSpawned(const void* address);
    bool IsSpawned(const void* address) const;
    int Count(bool spawned) const;
    void Resize(int inactiveCount);
    /// Destroys every view, lent out or not.
    void Clear();

private:
    struct Entry : Product {
        ViewParent Home;
        bool Spawned = false;
        /// Disposing it takes the view back. Each spawn has its own, so an earlier borrower's has no say.
        rx::Disposable Loan;
    };

    const Entry* Find(const void* address) const;
    Entry& Add();
    void Shelve(Entry& entry);
    void TakeBack(Entry& entry);

    std::string _groupName;
    std::function<Product()> _make;
    ViewParent _group;
    std::deque<Entry> _entries;
};

}  // namespace homeroom
