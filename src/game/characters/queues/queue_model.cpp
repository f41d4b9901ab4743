/*
 * Keeps a first-come line whose tickets tell their holders when their place changes. Queue and
 * holder share each ticket, so it outlives its time in the line.
 */
#include "game/characters/queues/queue_model.h"

namespace homeroom {

struct QueueModel::QueueTicket final : IQueueTicket {
    static constexpr int NotInQueue = -1;

    rx::ReadOnlyProperty<int> QueueIndex() const override { return Index; }
    rx::Observable<> OnDequeue() const override { return Dequeued; }

    rx::Property<int> Index{NotInQueue};
    rx::ReplaySubject<> Dequeued{1};
};

std::shared_ptr<IQueueTicket> QueueModel::GetQueueTicket() {
    const auto ticket = std::make_shared<QueueTicket>();
    // Set before the ticket joins, so the length equals the number ahead: with two waiting, the
    // newcomer gets 2.
    ticket->Index.SetValue(QueueLength());
    _tickets.push_back(ticket);
    return ticket;
}

int QueueModel::TryDequeue(int amount) {
    // Fixed at the start, so those who join during the notifications do not raise the count. The
    // loop still checks for empty, as listeners may dequeue too.
    const int wanted = std::min(amount, QueueLength());
    int released = 0;
    for (; released < wanted && !_tickets.empty(); ++released) {
        DequeueFront();
    }
    return released;
}

void QueueModel::DequeueFront() {
    const auto front = _tickets.front();
    _tickets.pop_front();
    front->Index.SetValue(QueueTicket::NotInQueue);
    // By index, and each with a reference of its own: whoever hears of a new place may change the queue.
    for (int index = 0; index < QueueLength(); ++index) {
        const auto ticket = _tickets[index];
        ticket->Index.SetValue(index);
    }
    front->Dequeued.OnNext();
}

}  // namespace homeroom
