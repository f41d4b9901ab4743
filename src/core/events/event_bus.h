#pragma once

#include "platform/rx/subject.h"

namespace homeroom {

/// Notifications between features, keyed by the type at the call. Delivery is synchronous, and nothing is stored.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class T>
    rx::Observable<T> OnEvent() {
        return Broker().Receive<T>();
    }

    template <class T>
    void Publish(const T& event) {
        Broker().Publish(event);
    }

private:
    virtual rx::MessageBroker& Broker() = 0;
};

class ReactiveEventBus final : public IEventBus {
private:
    rx::MessageBroker& Broker() override { return _broker; }

    rx::MessageBroker _broker;
};

}  // namespace homeroom
