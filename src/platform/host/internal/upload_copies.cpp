#include "platform/host/internal/upload_copies.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#if __has_include(<rhi/qrhi.h>)
#include <rhi/qrhi.h>
#define HOMEROOM_HAS_RHI 1
#elif __has_include(<QtGui/private/qrhi_p.h>)
#include <QtGui/private/qrhi_p.h>
#define HOMEROOM_HAS_RHI 1
#endif

namespace homeroom::host {

bool DropUploadCopies(QQuickWindow& window) {
#ifdef HOMEROOM_HAS_RHI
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
