#pragma once

#include "platform/base/guid.h"
#include "repositories/repository.h"
#include "ui/camera/position_provider.h"

namespace homeroom {

/// Where the janitors who are at school stand.
class IJanitorPositionRepository : public IManagedRepository<Guid, PositionProvider> {};

}  // namespace homeroom
