/*
 * Delivers queued answers and keeps a bounded journal.
 */
#include "platform/device/stand_in_control.h"

#include "platform/base/error_log.h"

namespace homeroom::device {

void StandInControl::DeliverAnswers() {
    // Emptying the queue first leaves whatever an answer queues for the next delivery.
    for (const auto& answer : std::exchange(_answers, {})) {
        error_log::Guarded(answer);
    }
}

void StandInControl::Note(std::string line) {
    constexpr size_t JournalLength = 256;
    if (_journal.size() == JournalLength) _journal.pop_front();
    _journal.push_back(std::move(line));
}

}  // namespace homeroom::device
