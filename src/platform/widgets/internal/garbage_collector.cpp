#include "platform/widgets/internal/garbage_collector.h"

#include <QQmlEngine>
#include <limits>

#include <private/qqmlengine_p.h>
#include <private/qv4mm_p.h>

namespace homeroom::widgets {
namespace {

// The engine collects when an allocation finds no free slot and the heap holds twice what the last collection left, or
// when the memory that its items hold outside the heap passes a limit. Qt offers no way to hold that off, so this moves
// both out of reach for a while. (Its own flag for blocking the collection is no use: items made while it is set are
// taken for marked by the next collection, which then frees what they hold.)
constexpr std::size_t OutOfReach = std::numeric_limits<std::size_t>::max() / 1000;

QV4::MemoryManager& Heap(QQmlEngine& engine) {
    return *QQmlEnginePrivate::getV4Engine(&engine)->memoryManager;
}

}  // namespace

GarbageCollector::GarbageCollector(QQmlEngine& engine) : _engine(engine) {}

GarbageCollector::~GarbageCollector() {
    Release();
}

void GarbageCollector::Hold() {
    if (_held) return;
    QV4::MemoryManager& heap = Heap(_engine);
    _slotsLimit = std::exchange(heap.usedSlotsAfterLastFullSweep, OutOfReach);
    _unmanagedLimit = std::exchange(heap.unmanagedHeapSizeGCLimit, OutOfReach);
    _held = true;
}

void GarbageCollector::Release() {
    if (!_held) return;
    QV4::MemoryManager& heap = Heap(_engine);
    // A collection meanwhile has set them afresh.
    if (heap.usedSlotsAfterLastFullSweep == OutOfReach) heap.usedSlotsAfterLastFullSweep = _slotsLimit;
    if (heap.unmanagedHeapSizeGCLimit == OutOfReach) heap.unmanagedHeapSizeGCLimit = _unmanagedLimit;
    _held = false;
}

void GarbageCollector::Collect() {
    _engine.collectGarbage();
}

bool GarbageCollector::Worthwhile() const {
    const QV4::MemoryManager& heap = Heap(_engine);
    if (4 * heap.unmanagedHeapSize >= 3 * heap.unmanagedHeapSizeGCLimit) return true;
    const std::size_t used = (heap.blockAllocator.usedMem() + heap.icAllocator.usedMem()) / QV4::Chunk::SlotSize;
    return 4 * used >= 5 * heap.usedSlotsAfterLastFullSweep;
}

}  // namespace homeroom::widgets
