#include "platform/widgets/internal/memory_keeper.h"

#include <QQuickWindow>

#include "platform/device/heap.h"

namespace homeroom::widgets {
namespace {

constexpr std::chrono::seconds CheckPeriod(5);
constexpr size_t ToleratedGrowth = 24 << 20;

}  // namespace

MemoryKeeper::MemoryKeeper(QQuickWindow& window) : _window(window) {
    connect(&_timer, &QTimer::timeout, this, &MemoryKeeper::Check);
    _timer.start(CheckPeriod);
}

void MemoryKeeper::Check() {
    if (!_window.isExposed()) return;
    const size_t resident = device::ResidentBytes();
    if (_lowWater == 0 || resident < _lowWater) _lowWater = resident;
    if (resident < _lowWater + ToleratedGrowth) return;

    _lowWater = 0;
    // The hidden items let go of their textures in the next frame, and Qt deletes them at its end; the heap is trimmed
    // once that is freed. Qt's own caches stay: letting go of them made Qt build all its pipelines again in one frame
    // (6 ms), for no memory that showed, since the window trims what it uploads after every frame.
    Q_EMIT releasing();
    AfterFrame([this] { AfterFrame([this] { AfterFrame(device::TrimHeap); }); });
}

void MemoryKeeper::AfterFrame(std::function<void()> step) {
    connect(&_window, &QQuickWindow::frameSwapped, this, std::move(step), Qt::SingleShotConnection);
}

}  // namespace homeroom::widgets
