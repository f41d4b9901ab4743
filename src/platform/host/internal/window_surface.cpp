#include "platform/host/internal/window_surface.h"

#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QScreen>

#include "platform/base/errors.h"
#include "platform/device/heap.h"

namespace homeroom::host {
namespace {

// Five twelfths of the views' own size: their smallest texts are drawn 11.7 pixels high, with capitals of 9.
constexpr QSize MinimumSize(450, 800);

class PacedWindow final : public QQuickWindow {
public:
    void DrawNow() {
        update();
        QEvent request(QEvent::UpdateRequest);
        QQuickWindow::event(&request);
    }

private:
    // Every change to an item asks for a picture; granting that would draw frames between ours.
    bool event(QEvent* event) override { return event->type() == QEvent::UpdateRequest || QQuickWindow::event(event); }
};

bool RunsOurShaders(const QSurfaceFormat& format) {
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    return context.isOpenGLES() ? context.format().majorVersion() >= 3
                                : context.hasExtension("GL_ARB_ES3_compatibility");
}

/// The desktop's own OpenGL where it takes ES 3 shaders, as it does for pictures without a window; else OpenGL ES.
QSurfaceFormat ChooseFormat() {
    const QtMessageHandler handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const auto restore = qScopeGuard([handler] { qInstallMessageHandler(handler); });
    QSurfaceFormat format;
    if (RunsOurShaders(format)) return format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    if (RunsOurShaders(format)) return format;
    throw InvalidOperationException("Homeroom needs OpenGL ES 3 or OpenGL 4.3, and this display offers neither.");
}

QSize FitOnScreen(QSize size, const QScreen& screen) {
    constexpr double RoomForTitleBar = 0.94;
    const QSize room = screen.availableSize() * RoomForTitleBar;
    return size.boundedTo(room) == size ? size : size.scaled(room, Qt::KeepAspectRatio);
}

/// A desktop without a window manager, or a tool that resizes windows, may ignore the smallest size that the window
/// asks for: then the window takes it back. A wide window stays as wide.
void KeepAtLeast(QWindow& window, QSize smallest) {
    window.setMinimumSize(smallest);
    const auto grow = [&window, smallest] {
        const QSize size = window.size();
        if (size.width() < smallest.width() || size.height() < smallest.height())
            window.resize(size.expandedTo(smallest));
    };
    QObject::connect(&window, &QWindow::widthChanged, &window, grow, Qt::QueuedConnection);
    QObject::connect(&window, &QWindow::heightChanged, &window, grow, Qt::QueuedConnection);
}

}  // namespace

WindowSurface::WindowSurface(QSize size, const std::string& title) {
    device::TuneHeapForFrames();
    QSurfaceFormat::setDefaultFormat(ChooseFormat());
    auto window = std::make_unique<PacedWindow>();
    window->setTitle(QString::fromStdString(title));
    window->setIcon(QIcon(QStringLiteral(":/icons/app.svg")));
    // On a screen too small for it, the smallest size is as large as it has room for.
    const QSize smallest = FitOnScreen(MinimumSize, *window->screen());
    KeepAtLeast(*window, smallest);
    window->resize(FitOnScreen(size, *window->screen()).expandedTo(smallest));
    OpenWindow(std::move(window));
    Window().show();
}

WindowSurface::~WindowSurface() {
    CloseWindow();
}

void WindowSurface::Present() {
    if (Window().isExposed()) static_cast<PacedWindow&>(Window()).DrawNow();
}

}  // namespace homeroom::host
