#pragma once

#include "platform/di/scope.h"

namespace homeroom {

/// For the project scope: rewarded videos and the mediation behind them.
void InstallAds(di::Container& container);

}  // namespace homeroom
