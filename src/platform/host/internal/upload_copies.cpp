/*
 * Asks the window's QRhi to release its cached resources, and returns false where the build has no
 * header for it or the window has no QRhi to give.
 */
#include "platform/host/internal/upload_copies.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#ifdef HOMEROOM_RHI_HEADER
#include HOMEROOM_RHI_HEADER
#endif

namespace homeroom::host {

bool DropUploadCopies(QQuickWindow& window) {
#ifdef HOMEROOM_RHI_HEADER
    void* rhi = window.rendererInterface()->getResource(&window, QSGRendererInterface::RhiResource);
    if (!rhi) return false;
    static_cast<QRhi*>(rhi)->releaseCachedResources();
    return true;
#else
    (void)window;
    return false;
#endif
}

}  // namespace homeroom::host
