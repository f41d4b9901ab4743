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
    const size_t inUse = device::HeapBytesInUse();
    if (_lowWater == 0 || inUse < _lowWater) _lowWater = inUse;
    if (inUse < _lowWater + ToleratedGrowth) return;

    _lowWater = 0;
    Q_EMIT releasing();
    _window.releaseResources();
    // The textures go with the next frame.
    connect(&_window, &QQuickWindow::frameSwapped, this, device::TrimHeap, Qt::SingleShotConnection);
}

}  // namespace homeroom::widgets
