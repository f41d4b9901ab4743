#pragma once

#include <QString>

#include "platform/widgets/stage.h"

class QQuickWindow;

namespace homeroom::widgets {

/// Fills the window with a stage, which updates itself whenever the window is laid out and must end before it.
std::unique_ptr<Stage> Mount(QQuickWindow& window);

/// The same with views and icons read from a folder, and with their `Samples`.
std::unique_ptr<Stage> MountPreview(QQuickWindow& window, const QString& assetFolder);

}  // namespace homeroom::widgets
