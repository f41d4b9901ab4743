#pragma once

#include <functional>

namespace homeroom {

class IDispatcher;
class IDisposer;

/// Calls `step` with 0 to `count - 1`: `perFrame` times at once, and as many times on the update of each frame after,
/// until all are done or the disposer ends. A long list so fills over a few frames, and does not hold up the frame that
/// opens its panel. Deterministic: it counts steps, not time.
void SpreadOverFrames(const IDispatcher& dispatcher, int count, int perFrame, std::function<void(int)> step,
                      IDisposer& disposer);

}  // namespace homeroom
