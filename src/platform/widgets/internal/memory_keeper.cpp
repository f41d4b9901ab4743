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
    // Each step makes its frame slower, so each has a frame of its own: the hidden items' pixels in this one, Qt's
    // textures and pools at the end of the next, which Qt then deletes while the frame after builds its pipelines
    // again. The heap is trimmed once all of that is freed.
    Q_EMIT releasing();
    AfterFrame([this] {
        AfterFrame([this] {
            _window.releaseResources();
            AfterFrame([this] { AfterFrame([this] { AfterFrame(device::TrimHeap); }); });
        });
    });
}

void MemoryKeeper::AfterFrame(std::function<void()> step) {
    connect(&_window, &QQuickWindow::frameSwapped, this, std::move(step), Qt::SingleShotConnection);
}

}  // namespace homeroom::widgets
