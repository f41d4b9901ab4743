/*
 * Ends things once through shared handles: disposing a handle flips the resource's flag and then
 * runs what its kind prescribes, be it an action, a list or a single slot. The composite and
 * serial handles cast to the resource type that their constructors made, so that type must stay in
 * step with the casts. Both dispose at once what arrives after their end.
 */
#include "platform/rx/disposable.h"

#include <vector>

#include "platform/base/error_log.h"

namespace homeroom::rx {
namespace {

class Action final : public detail::Resource {
public:
    explicit Action(std::function<void()> action) : _action(std::move(action)) {}

private:
    // Moving the action out frees its captures when the call ends, even if handles remain;
    // `KeepAlive` relies on this.
    void OnDispose() override { std::exchange(_action, nullptr)(); }

    std::function<void()> _action;
};

struct Composite final : detail::Resource {
    void OnDispose() override {
        // The list is emptied first, since disposing an item may add or remove others.
        for (const auto& item : std::exchange(Items, {})) {
            error_log::Guarded([&] { item.Dispose(); });
        }
    }

    std::vector<Disposable> Items;
};

struct Serial final : detail::Resource {
    void OnDispose() override { std::exchange(Current, {}).Dispose(); }

    Disposable Current;
};

}  // namespace

detail::Counted::~Counted() = default;

void detail::Counted::Release() const {
    if (--_references == 0) delete this;
}

void detail::Resource::Dispose() {
    if (std::exchange(_disposed, true)) return;
    // `OnDispose` may drop the last outside reference, so this one keeps the object alive until it
    // returns.
    const Ref<Resource> alive(this);
    OnDispose();
}

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(new Action(std::move(onDispose)));
}

void Disposable::Dispose() const {
    if (_resource) _resource->Dispose();
}

Disposable Disposable::AddTo(IDisposer& disposer) const {
    Disposable self = *this;
    disposer.Add(self);
    return self;
}

Disposable KeepAlive(std::shared_ptr<const void> object) {
    return Disposable::Create([object = std::move(object)] {});
}

CompositeDisposable::CompositeDisposable() : Disposable(new Composite) {}

void CompositeDisposable::Add(Disposable disposable) {
    if (IsDisposed()) return disposable.Dispose();
    auto& items = static_cast<Composite&>(*_resource).Items;
    // A scope that lives for hours sees many one-shot timers end by themselves.
    if (items.size() == items.capacity()) {
        // If 5 of 8 items in a full list have ended, 3 stay and no growth is needed; if none have,
        // the space grows to 16.
        std::erase_if(items, [](const Disposable& item) { return item.IsDisposed(); });
        items.reserve(items.size() * 2);
    }
    items.push_back(std::move(disposable));
}

void CompositeDisposable::Remove(const Disposable& disposable) const {
    // The argument may refer into the list itself, where the erasure would invalidate it.
    const Disposable item = disposable;
    if (std::erase(static_cast<Composite&>(*_resource).Items, item) > 0) item.Dispose();
}

void CompositeDisposable::Clear() const {
    static_cast<Composite&>(*_resource).OnDispose();
}

SerialDisposable::SerialDisposable() : Disposable(new Serial) {}

void SerialDisposable::Set(Disposable disposable) const {
    if (IsDisposed()) return disposable.Dispose();
    // The new item is in place before the old one is disposed, so code run by that disposal
    // already finds it.
    std::exchange(static_cast<Serial&>(*_resource).Current, std::move(disposable)).Dispose();
}

}  // namespace homeroom::rx
