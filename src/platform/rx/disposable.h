#pragma once

#include <functional>
#include <memory>

#include "platform/rx/ref.h"

namespace homeroom {

namespace rx {
class Disposable;
}

/// A lifetime: whatever is added ends when it ends, or at once if it already has.
class IDisposer {
public:
    virtual ~IDisposer() = default;
    virtual void Add(rx::Disposable disposable) = 0;
};

namespace rx {
namespace detail {

class Resource : public Counted {
public:
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    virtual void OnDispose() = 0;

    bool _disposed = false;
};

}  // namespace detail

/// A handle to something that can be ended once. Copies share it; dropping them all ends nothing.
class Disposable {
public:
    /// Stands for nothing, and counts as disposed.
    Disposable() = default;
    explicit Disposable(detail::Resource* resource) : _resource(resource) {}

    [[nodiscard]] static Disposable Create(std::function<void()> onDispose);

    void Dispose() const;
    bool IsDisposed() const { return !_resource || _resource->IsDisposed(); }

    Disposable AddTo(IDisposer& disposer) const;
    /// Says that this may run until its source ends: it refers to nothing that ends earlier.
    void Detach() const {}

    bool operator==(const Disposable&) const = default;

protected:
    detail::Ref<detail::Resource> _resource;
};

/// Holds a reference to the object until it is disposed.
[[nodiscard]] Disposable KeepAlive(std::shared_ptr<const void> object);

/// Disposes its items in the order in which they were added. One that throws is logged and stops no other.
class CompositeDisposable final : public Disposable, public IDisposer {
public:
    CompositeDisposable();

    void Add(Disposable disposable) override;
    /// Disposes the item and forgets it.
    void Remove(const Disposable& disposable) const;
    /// Disposes the items and stays open for more.
    void Clear() const;
};

/// Holds one item at a time; replacing it disposes the one before.
class SerialDisposable final : public Disposable {
public:
    SerialDisposable();

    void Set(Disposable disposable) const;
    void Clear() const { Set({}); }
};

}  // namespace rx
}  // namespace homeroom
