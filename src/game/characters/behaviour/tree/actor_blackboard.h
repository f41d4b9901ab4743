#pragma once

#include <utility>

namespace homeroom {

/// What the nodes of one actor pass to each other. It is cleared whenever one of the actor's trees starts.
class IActorBlackboard {
public:
    virtual ~IActorBlackboard() = default;
    virtual void Reset() = 0;
};

/// For trees whose nodes pass nothing on.
class DummyBlackboard final : public IActorBlackboard {
public:
    void Reset() override {}
};

template <class T>
class BlackboardItem {
public:
    void Store(T item) { _item = std::move(item); }
    const T& View() const { return _item; }
    /// Leaves the default behind.
    T Consume() { return std::exchange(_item, T{}); }

private:
    T _item{};
};

}  // namespace homeroom
