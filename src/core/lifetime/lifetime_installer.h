#pragma once

#include <string>

#include "core/lifetime/disposer.h"

namespace homeroom {

/// Gives a container its `IDisposer`, a new `ICustomLifecycle` for every request, an `ISubContextFactory`,
/// and `di::Factory<ICustomLifecycle, IDisposer&>`.
void BindDisposers(di::Container& container, DisposerType type, std::string identifier = {});

}  // namespace homeroom
