/*
 * Draws from the loop's shared random generator, passing both bounds on unchanged.
 */
#include "core/random/random_range_provider.h"

#include "platform/loop/loop.h"

namespace homeroom {

int RandomRangeProviderService::Range(int inclusiveMinValue, int exclusiveMaxValue) {
    return _loop.SharedRandom().Next(inclusiveMinValue, exclusiveMaxValue);
}

}  // namespace homeroom
