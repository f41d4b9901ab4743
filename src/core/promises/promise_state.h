#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/rx/disposable.h"

namespace homeroom {

/// A rejection that nobody handles. It carries the reason's message.
struct PromiseException : Exception {
    using Exception::Exception;
};

namespace detail {

/// The part of a promise that does not depend on its types, so that it is compiled once.
class PromiseState {
public:
    using Callback = std::function<void(const void* outcome)>;

    /// The value or the reason that settles a promise.
    struct Outcome {
        bool IsRejection = false;
        std::shared_ptr<const void> Payload;
        std::string (*Describe)(const void* payload, bool isRejection) = nullptr;
    };

    PromiseState() = default;
    PromiseState(const PromiseState&) = delete;
    PromiseState& operator=(const PromiseState&) = delete;
    ~PromiseState();

    /// Disposes the promise. It ends by itself when the promise goes, so a long-lived disposer can forget it.
    static rx::Disposable DisposalOf(const std::shared_ptr<PromiseState>& state);

    // These take their own reference to the state: a callback may drop every other one.
    static void Then(std::shared_ptr<PromiseState> state, Callback onResolve, Callback onReject);
    static void Settle(std::shared_ptr<PromiseState> state, Outcome outcome);
    static void Dispose(std::shared_ptr<PromiseState> state);

private:
    struct Handlers {
        Callback OnResolve;
        Callback OnReject;
    };

    void Notify(const Outcome& outcome);

    std::vector<Handlers> _handlers;
    /// Without a payload while the promise is pending.
    Outcome _outcome;
    rx::Disposable _disposal;
    bool _disposed = false;
};

}  // namespace detail
}  // namespace homeroom
