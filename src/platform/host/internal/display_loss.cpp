#include "platform/host/internal/display_loss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/base/info_log.h"

// Last: its macros (Bool, Status, None) would rename what Qt's headers declare.
#include <X11/Xlib.h>

namespace homeroom::host {
namespace {

struct Watch {
    std::function<void()> Leave;
    QtMessageHandler Previous = nullptr;
    bool HasLeft = false;
};

/// Only the main thread uses it.
std::optional<Watch> watch;
/// Set on the main thread as it begins to leave: another thread that heard of the loss first waits for it.
std::atomic<bool> isLeaving = false;

/// How long another thread that heard of the loss first waits for the main thread to begin leaving. The main thread
/// hears of it between two frames; it may, though, wait for that very thread, as it would for a driver's.
constexpr std::chrono::seconds MainThreadHears{10};

bool IsMainThread() {
    return qApp && QThread::currentThread() == qApp->thread();
}

/// On the main thread. The game saves while a watch lives; before it, nothing has been played, and after it the game
/// has saved as it ended. Qt's `exit` and Xlib's would run the handlers and destructors of statics beneath a game that
/// is still whole: Xlib's, which meet the broken connection and end the process once more from inside `exit`, and the
/// leak check, which takes the views that the script engine's own heap holds for lost. So the game ends at once, with
/// Qt's status.
[[noreturn]] void Leave() {
    isLeaving = true;
    if (watch && !std::exchange(watch->HasLeft, true)) {
        info_log::Write("The display has gone, so the game saves and ends");
        watch->Leave();
    }
    std::_Exit(EXIT_FAILURE);
}

/// Qt's xcb platform says this on the main thread, and then ends the process.
bool TellsOfABrokenConnection(const QString& message) {
    return message.contains(u"X11 connection broke") && IsMainThread();
}

void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (watch->Previous) watch->Previous(type, context, message);
    if (!TellsOfABrokenConnection(message) || watch->HasLeft) return;
    Leave();
}

/// Xlib tells of a broken connection once, on the first thread to call it after the break (Mesa's drawing, or Qt's
/// window going at the end), and ends the process with `exit` if this returns. The main thread leaves; another thread
/// hands that to it, since the main thread will hear nothing more from Xlib, and is held until the main thread has
/// saved and ended the process, or else, should it not begin to within the limit, ends it unsaved.
int HearXlib(Display*) {
    if (IsMainThread()) Leave();
    if (qApp) QMetaObject::invokeMethod(qApp, [] { Leave(); }, Qt::QueuedConnection);
    const auto giveUp = std::chrono::steady_clock::now() + MainThreadHears;
    while (isLeaving || std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void HearDisplayLoss() {
    XSetIOErrorHandler(HearXlib);
}

DisplayLossWatch::DisplayLossWatch(std::function<void()> leave) {
    watch.emplace(Watch{.Leave = std::move(leave)});
    watch->Previous = qInstallMessageHandler(Hear);
}

DisplayLossWatch::~DisplayLossWatch() {
    qInstallMessageHandler(watch->Previous);
    watch.reset();
}

}  // namespace homeroom::host
