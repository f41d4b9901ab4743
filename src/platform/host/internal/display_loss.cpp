#include "platform/host/internal/display_loss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>
#include <cstdlib>
#include <optional>

#include "platform/base/info_log.h"

namespace homeroom::host {
namespace {

struct Watch {
    std::function<void()> Leave;
    QtMessageHandler Previous = nullptr;
    bool HasLeft = false;
};

std::optional<Watch> watch;

/// Qt's xcb platform says this on the main thread, and then ends the process.
bool TellsOfABrokenConnection(const QString& message) {
    return message.contains(u"X11 connection broke") && QThread::currentThread() == qApp->thread();
}

void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (watch->Previous) watch->Previous(type, context, message);
    if (!TellsOfABrokenConnection(message) || std::exchange(watch->HasLeft, true)) return;
    info_log::Write("The display has gone, so the game saves and ends");
    watch->Leave();
    // Qt's `exit` would run the handlers and destructors of statics beneath a game that is still whole: Xlib's, which
    // meet the broken connection and end the process once more from inside `exit`, and the leak check, which takes the
    // views that the script engine's own heap holds for lost. The game has saved: it ends at once, with Qt's status.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> leave) {
    watch.emplace(Watch{.Leave = std::move(leave)});
    watch->Previous = qInstallMessageHandler(Hear);
}

DisplayLossWatch::~DisplayLossWatch() {
    qInstallMessageHandler(watch->Previous);
    watch.reset();
}

}  // namespace homeroom::host
