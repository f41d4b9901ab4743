#include "core/events/frame_spread.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"

namespace homeroom {

void SpreadOverFrames(const IDispatcher& dispatcher, int count, int perFrame, std::function<void(int)> step,
                      IDisposer& disposer) {
    perFrame = std::max(perFrame, 1);
    // A step may end the disposer, such as by closing the panel; the steps after it must not run then.
    auto ended = std::make_shared<bool>(false);
    OnDisposal(disposer, [ended] { *ended = true; });
    const auto run = [count, perFrame, ended, step = std::move(step)](int& next) {
        for (const int end = std::min(count, next + perFrame); next < end && !*ended;) {
            step(next++);
        }
    };
    int next = 0;
    run(next);
    if (next >= count || *ended) return;
    const int frames = (count - next + perFrame - 1) / perFrame;
    // Begun by a tap, between frames or in a frame's input, the rest would otherwise start in that same frame's update.
    const int64_t begun = dispatcher.FrameCount();
    dispatcher.EveryUpdate()
        .Where([&dispatcher, begun] { return dispatcher.FrameCount() > begun; })
        .Take(frames)
        .Subscribe([run, next]() mutable { run(next); })
        .AddTo(disposer);
}

}  // namespace homeroom
