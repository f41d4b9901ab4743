#include "platform/host/internal/qt_application.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/host/internal/display_loss.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// Fontconfig, Mesa's GLX and DRI drivers (libgallium on Debian 13) and libdbus each keep a little memory for good once
// they have been used, or while their threads wind down. Qt's fonts, FreeType and HarfBuzz keep theirs until Qt's
// statics go, so leaks are looked for before that (the tests' main, and the window as it closes): then they are
// nobody's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:_dri.so\nleak:libgallium\nleak:libGLX_mesa.so\n";
}
// Before GCC 14, the sanitizer guesses where a library's thread-local block lies from the bytes in front of it, and
// where those happen to look like a header, the leak check reads a made-up range and crashes. Not watching such blocks
// means fewer places to find pointers in, which hides no leak: what only a loaded library's thread-locals hold may be
// reported as one, falsely, and would be suppressed as those above are. Ours lie in the program's own block.
extern "C" const char* __lsan_default_options() {
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 14
    return "print_suppressions=0:intercept_tls_get_addr=0";
#else
    return "print_suppressions=0";
#endif
}
#endif

namespace homeroom::host {
namespace {

/// A complaint about one of our views or pictures is a fault of ours. The rest is about the desktop we run on.
void RouteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Containers have no runtime folder, and we keep nothing there.
    if (message.contains(u"XDG_RUNTIME_DIR")) return;

    const std::string_view category = context.category ? context.category : "";
    const bool aboutAssets = message.contains(u"qrc:") || category == "qml" || category == "js" || category == "qt.svg";
    if (aboutAssets && type != QtDebugMsg && type != QtInfoMsg && type != QtFatalMsg) {
        error_log::Write(message.toStdString());
    } else {
        fmt::print(stderr, "{}\n", message.toStdString());
    }
}

/// Qt explains a missing display in a dozen lines and then aborts.
void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    fmt::print(stderr, "Homeroom needs a graphical display, and none could be opened.\n");
    std::_Exit(EXIT_FAILURE);
}

/// A desktop's session bus is named in the environment or found in the player's runtime folder. Without either, D-Bus
/// would launch a bus of its own for the display, from a child forked on Qt's D-Bus thread that allocates before it
/// runs the launcher: a lock that another thread of the game held at the fork is never let go there, and the child
/// waits for ever. Nothing on such a bus would hear the game, so none is launched.
void LaunchNoSessionBus() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

std::unique_ptr<QGuiApplication> StartQt() {
    LaunchNoSessionBus();
    // The threaded render loop installs a rival animation driver, and the default idles 5 ms a frame.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The offscreen platform would otherwise pick the software scene graph, which cannot draw the world.
    qputenv("QT_QUICK_BACKEND", "rhi");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    assets::Mount();

    static char name[] = "homeroom";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    return std::make_unique<QGuiApplication>(count, arguments);
}

}  // namespace

void EnsureQtApplication() {
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(RouteMessage);
    // Never destroyed: at exit, the statics that its destructor needs may be gone already.
    std::ignore = StartQt().release();
}

DisplayConnection::DisplayConnection() {
    qInstallMessageHandler(ExitWithoutDisplay);
    _application = StartQt();
    qInstallMessageHandler(RouteMessage);
    HearDisplayLoss();
}

DisplayConnection::~DisplayConnection() {
#ifdef __SANITIZE_ADDRESS__
    // Closing the display unloads Mesa, whose leaks could then no longer be told from ours.
    __lsan_do_leak_check();
#endif
}

}  // namespace homeroom::host
