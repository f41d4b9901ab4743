/*
 * Keeps callbacks until an outcome arrives, then runs them in the order they were attached.
 * `Settle` stores the outcome through `Notify`, and a later `Then` runs its callback at once from
 * what is stored. A payload is what marks the promise as settled, so even a `Unit` value needs
 * one. Once disposed, `Then` and `Settle` return without effect.
 */
#include "core/promises/promise_state.h"

#include <algorithm>
#include <utility>

#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom::detail {
namespace {

std::string TextOf(const PromiseState::Outcome& outcome) {
    return outcome.Describe(outcome.Payload.get(), outcome.IsRejection);
}

void LogRefusal(const PromiseState::Outcome& existing, const PromiseState::Outcome& refused) {
    const auto noun = [](const auto& outcome) { return outcome.IsRejection ? "reason" : "value"; };
    info_log::Write(text::Format("Tried to {0} an already {1} promise.\nExisting {2}: {3}\nNew {4}: {5}",
                                 refused.IsRejection ? "reject" : "resolve",
                                 existing.IsRejection ? "rejected" : "resolved", noun(existing), TextOf(existing),
                                 noun(refused), TextOf(refused)));
}

}  // namespace

PromiseState::~PromiseState() {
    // The weak pointer in `DisposalOf` no longer locks by now, so this ends the handle without
    // calling `Dispose` on a dying state.
    _disposal.Dispose();
}

rx::Disposable PromiseState::DisposalOf(const std::shared_ptr<PromiseState>& state) {
    if (state->_disposal.IsDisposed()) {
        // The state holds this disposable, so capturing a shared pointer here would form a cycle
        // and keep the state alive.
        state->_disposal = rx::Disposable::Create([weak = std::weak_ptr(state)] {
            if (auto alive = weak.lock()) Dispose(std::move(alive));
        });
    }
    return state->_disposal;
}

void PromiseState::Then(std::shared_ptr<PromiseState> state, Callback onResolve, Callback onReject) {
    if (state->_disposed) return;
    // A copy, because the callback may dispose the promise, which clears the stored outcome while
    // the payload is still being read.
    const auto outcome = state->_outcome;
    if (!outcome.Payload) {
        state->_handlers.push_back({std::move(onResolve), std::move(onReject)});
        return;
    }
    if (outcome.IsRejection && !onReject) throw PromiseException(TextOf(outcome));
    (outcome.IsRejection ? onReject : onResolve)(outcome.Payload.get());
}

void PromiseState::Settle(std::shared_ptr<PromiseState> state, Outcome outcome) {
    if (state->_disposed) return;
    if (state->_outcome.Payload) return LogRefusal(state->_outcome, outcome);
    const auto& handlers = state->_handlers;
    const bool handlesRejection = std::ranges::any_of(handlers, [](const auto& pair) { return bool(pair.OnReject); });
    // Thrown before anything is stored, so the promise stays pending. One rejection callback among
    // several is enough to avoid this, and with no callbacks at all the rejection is kept for a
    // later `Then`.
    if (outcome.IsRejection && !handlers.empty() && !handlesRejection) throw PromiseException(TextOf(outcome));
    state->Notify(outcome);
}

void PromiseState::Dispose(std::shared_ptr<PromiseState> state) {
    state->_disposed = true;
    state->_outcome = {};
    // The callbacks may own things that call back here as they go.
    const auto dropped = std::exchange(state->_handlers, {});
}

void PromiseState::Notify(const Outcome& outcome) {
    // Taken out and settled before the loop: a callback that calls `Then` runs its new callback at
    // once instead of growing the list being walked.
    auto handlers = std::exchange(_handlers, {});
    _outcome = outcome;
    try {
        for (const auto& [onResolve, onReject] : handlers) {
            const auto& callback = outcome.IsRejection ? onReject : onResolve;
            // Checked each time, since an earlier callback may have disposed the promise.
            if (callback && !_disposed) callback(outcome.Payload.get());
        }
    } catch (...) {
        // The outcome was not delivered, so the promise can be settled again.
        _outcome = {};
        // All callbacks go back, including those that already ran, so the next outcome reaches
        // them again.
        if (!_disposed) _handlers = std::move(handlers);
        throw;
    }
}

}  // namespace homeroom::detail
