/*
 * Runs the waiting one-off tasks on a fixed interval of 33 milliseconds, about thirty times a
 * second.
 */
#include "game/school_day/tickers/unique_one_offs_ticker.h"

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/rx/observable.h"

namespace homeroom {
namespace {

constexpr TimeSpan UpdateInterval = TimeSpan::FromMilliseconds(33);

}  // namespace

void UniqueOneOffsTicker::Tick() {
    // The waiting tasks are moved out before the loop, so a task may call `SetTask` without
    // changing the map that is being iterated.
    for (const auto& [key, task] : std::exchange(_tasks, {})) {
        info_log::Write("Executing: " + key);
        error_log::Guarded(task);
    }
}

void PermanentTicker::Initialize() {
    rx::Interval(UpdateInterval).Subscribe([this] { _uniqueOneOffsTicker.Tick(); }).AddTo(_disposer);
}

}  // namespace homeroom
