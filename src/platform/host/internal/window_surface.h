#pragma once

#include <string>

#include "platform/host/internal/surface.h"

namespace homeroom::host {

/// The window on the desktop. It draws when `Present` is called, and at no other time.
class WindowSurface final : public Surface {
public:
    /// Throws `InvalidOperationException` if there is no OpenGL that can draw the game.
    WindowSurface(QSize size, const std::string& title);
    ~WindowSurface() override;

    void Present() override;
};

}  // namespace homeroom::host
