/*
 * Reads the machine's clock and its local offset from UTC, and converts both to the program's own
 * time types.
 */
#include "platform/host/system_time.h"

#include <chrono>
#include <ctime>

namespace homeroom::host {

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` counts seconds east of UTC, with daylight saving included: 7200 for UTC+2.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace homeroom::host
