#include "core/events/frame_spread.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"

namespace homeroom {

void SpreadOverFrames(const IDispatcher& dispatcher, int count, int perFrame, std::function<void(int)> step,
                      IDisposer& disposer) {
    perFrame = std::max(perFrame, 1);
    const int now = std::min(count, perFrame);
    for (int index = 0; index < now; ++index)
        step(index);
    if (now >= count) return;
    const int frames = (count - now + perFrame - 1) / perFrame;
    dispatcher.EveryUpdate()
        .Take(frames)
        .Subscribe([count, perFrame, step = std::move(step), next = now]() mutable {
            for (const int end = std::min(count, next + perFrame); next < end;)
                step(next++);
        })
        .AddTo(disposer);
}

}  // namespace homeroom
