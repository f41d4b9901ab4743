/*
 * Queues the purchases that the store reports as pending and hands them out one at a time.
 * TriggerPendingPurchase appends, OnPendingPurchase looks at the head on each update, and
 * ConfirmPendingPurchase announces the head, confirms it with the store and removes it, which
 * brings up the next. Failures bypass the queue and go straight to their own subject.
 */
#include "game/shop/purchases/purchase_handler.h"

#include "core/events/dispatcher.h"
#include "game/shop/purchases/iap_service.h"
#include "game/shop/purchases/store_controller.h"
#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

const std::string LogPrefix = "[IAP] ";

void Log(std::string_view format, const auto&... values) {
    info_log::Write(LogPrefix + text::Format(format, values...));
}

void LogError(std::string_view format, const auto&... values) {
    error_log::Write(LogPrefix + text::Format(format, values...));
}

const std::string& StoreIdOf(const PendingPurchase& pending) {
    return pending.Product.Definition.StoreSpecificId;
}

}  // namespace

// The pointers are compared, not the products, so a head is emitted once and a second purchase of
// the same product still counts as new. The last check covers the frame of delay, in which another
// subscriber may have consumed the purchase.
rx::Observable<std::shared_ptr<PendingPurchase>> PurchaseHandler::OnPendingPurchase() const {
    return _dispatcher.EveryUpdate()
        .Where([this] { return !_queue.empty(); })
        .Select([this] { return _queue.front(); })
        .DistinctUntilChanged()
        .DelayFrame(1)
        .Where([](const auto& pending) { return !pending->Consumed; });
}

void PurchaseHandler::TriggerPendingPurchase(const device::Product& product) {
    const auto& storeId = product.Definition.StoreSpecificId;
    // Transactions are compared, not products, so two separate purchases of one product both enter
    // the queue.
    const auto isSame = [&](const auto& queued) { return queued->Product.TransactionId == product.TransactionId; };
    if (std::ranges::any_of(_queue, isSame)) {
        return Log("Not triggering pending purchase again, as it was already in the queue! Was {0}", storeId);
    }

    _queue.push_back(std::make_shared<PendingPurchase>(PendingPurchase{product}));
    Log("Enqueued pending purchase: {0}", storeId);
    // A size of one means that the new purchase is itself the head.
    if (_queue.size() == 1) return LogNextPurchase();
    Log("Not triggering pending purchase as there are still pending purchases in the queue to be resolved!");
}

void PurchaseHandler::ConfirmPendingPurchase(const std::shared_ptr<PendingPurchase>& pending) {
    if (_queue.empty()) throw InvalidOperationException("No purchase is pending.");
    // This copy of the shared pointer keeps the purchase alive for the log line after pop_front
    // has dropped the queue's own.
    const auto head = _queue.front();
    // With A and B queued, confirming B logs an error and leaves both in place. Confirming A
    // removes it and makes B the head.
    if (head != pending) {
        return LogError("Latest Pending Purchase ({0}) does not match provided Pending Purchase to confirm ({1})!",
                        StoreIdOf(*head), StoreIdOf(*pending));
    }
    if (!head->Consumed) return LogError("Latest Pending Purchase ({0}) was not consumed!", StoreIdOf(*head));

    // Fetched before anything is announced: without a controller this throws while the queue is
    // untouched and no subscriber has been told.
    const auto& controller = _controllerProvider.GetController();
    _purchaseCompleted.OnNext(head->Product);
    controller.ConfirmPurchase(head->Product);
    // Removed only after the store call, so an exception from that call leaves the purchase at the
    // head.
    _queue.pop_front();
    Log("Confirmed pending purchase for {0}", StoreIdOf(*head));
    LogNextPurchase();
}

void PurchaseHandler::FailPurchase(const device::Product& product, device::PurchaseFailureReason reason) {
    _purchaseFailed.OnNext({product, reason});
}

void PurchaseHandler::LogNextPurchase() const {
    if (_queue.empty()) return Log("No pending purchase to trigger");
    Log("Triggering pending purchase: {0}", StoreIdOf(*_queue.front()));
}

}  // namespace homeroom
