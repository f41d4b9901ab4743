/*
 * Clears the queue before waiting, so that the wait covers only jobs already begun.
 */
#include "platform/widgets/internal/painters.h"

namespace homeroom::widgets {

Painters::Painters(int threads) {
    _pool.setMaxThreadCount(threads);
}

Painters::~Painters() {
    Stop();
}

void Painters::Stop() {
    _pool.clear();
    _pool.waitForDone();
}

}  // namespace homeroom::widgets
