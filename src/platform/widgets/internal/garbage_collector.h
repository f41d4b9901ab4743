#pragma once

#include <cstddef>

class QQmlEngine;

namespace homeroom::widgets {

/// The QML engine collects its garbage whenever an allocation finds its heap full, all at once: 5 to 10 ms with a
/// level's views alive, and likeliest in the frame that makes a panel, which is long already. This holds it off for a
/// while, so that it can be done in a frame with time to spare.
class GarbageCollector {
public:
    explicit GarbageCollector(QQmlEngine& engine);
    GarbageCollector(const GarbageCollector&) = delete;
    GarbageCollector& operator=(const GarbageCollector&) = delete;
    ~GarbageCollector();

    /// Until `Release`: the heap grows instead.
    void Hold();
    bool Held() const { return _held; }
    void Release();
    /// Now, even while it is held.
    void Collect();
    /// Whether the heap has grown by a quarter since the last collection, or the memory that its items hold outside it
    /// is near the engine's limit: well before the engine would collect by itself. Most collections in a level find
    /// next to nothing to free.
    bool Worthwhile() const;

private:
    QQmlEngine& _engine;
    bool _held = false;
    /// The engine's own limits, while they are set out of reach.
    std::size_t _slotsLimit = 0;
    std::size_t _unmanagedLimit = 0;
};

}  // namespace homeroom::widgets
