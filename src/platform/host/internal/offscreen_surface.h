#pragma once

#include <QImage>

#include "platform/host/internal/surface.h"

class QQuickRenderControl;

namespace homeroom::host {

/// A surface that needs no display, and no OpenGL until a picture is asked for.
class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(QSize size);
    ~OffscreenSurface() override;

    void Present() override;

    /// Draws the frame. Throws `InvalidOperationException` where there is no OpenGL.
    QImage Grab();

private:
    struct Graphics;

    void StartGraphics();

    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<QQuickRenderControl> _control;
};

}  // namespace homeroom::host
