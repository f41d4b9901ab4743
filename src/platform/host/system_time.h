#pragma once

#include "platform/time/time.h"

/// The machine's own clock, for the hosts that set the loop by it. The game asks the loop.
namespace homeroom::host {

DateTime SystemUtcNow();
TimeSpan SystemUtcOffset();

}  // namespace homeroom::host
