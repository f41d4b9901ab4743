/*
 * Creates the broadcast of a message type at its first use.
 */
#include "platform/rx/subject.h"

namespace homeroom::rx {

detail::Broadcast& MessageBroker::Hub(TypeId type) {
    auto& hub = _hubs[type];
    if (!hub) hub = new detail::Broadcast;
    return *hub;
}

}  // namespace homeroom::rx
