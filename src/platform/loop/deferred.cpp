#include "platform/loop/deferred.h"

#include <deque>

#include "platform/loop/loop.h"

namespace homeroom {
namespace {

struct Doomed {
    void* Object;
    detail::Destroy Destroy;
};

std::deque<Doomed>& Waiting() {
    static std::deque<Doomed> waiting;
    return waiting;
}

}  // namespace

std::shared_ptr<void> detail::ShareDeferred(void* object, Destroy destroy) {
    return {object, [destroy](void* released) {
                Loop::Exists() ? Waiting().push_back({released, destroy}) : destroy(released);
            }};
}

void DrainDeferred() {
    // One deletion can release more objects, or end a scope that drains in its turn.
    for (auto& waiting = Waiting(); !waiting.empty();) {
        const auto doomed = waiting.front();
        waiting.pop_front();
        doomed.Destroy(doomed.Object);
    }
}

}  // namespace homeroom
