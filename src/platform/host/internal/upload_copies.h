#pragma once

class QQuickWindow;

// Where this build finds Qt's rendering interface: a public header from Qt 6.6 on, a private one before, which Debian
// installs apart. Only this adapter, and what tests it, include it.
#if __has_include(<rhi/qrhi.h>)
#define HOMEROOM_RHI_HEADER <rhi/qrhi.h>
#elif __has_include(<QtGui/private/qrhi_p.h>)
#define HOMEROOM_RHI_HEADER <QtGui/private/qrhi_p.h>
#endif

namespace homeroom::host {

/// Whether this build reaches Qt's rendering interface, and so can trim; without it the window keeps the copies.
#ifdef HOMEROOM_RHI_HEADER
constexpr bool HasRenderingInterface = true;
#else
constexpr bool HasRenderingInterface = false;
#endif

/// Qt hands out its pooled resource update batches in turn, and each keeps a copy of every buffer that went through it,
/// at the largest size that ever came in that place. Whenever items come and go, the scene graph uploads all its
/// batches again in a new order, so the copies pile up: 15 MB in the first ten seconds of a morning, most of it while
/// the children arrive with their bubbles. Between frames no batch is in use, and trimming them lets the copies go; the
/// next frame allocates only what it uploads. It also forgets the compiled shader stages that Qt keeps for making
/// pipelines; Qt's program binaries on disk stand in.
///
/// Only the window's rendering interface (QRhi, whose API has limited compatibility guarantees, and is private before
/// Qt 6.6) can do that. Returns whether it did: a build without that interface keeps the copies.
bool DropUploadCopies(QQuickWindow& window);

}  // namespace homeroom::host
