/*
 * Turns scripted pointer and key actions into Qt events for the surface's window. The position and
 * the held button are kept between calls, so `Release` and `Wheel` act where the last `Press` or
 * `Move` left the pointer. `sendEvent` delivers directly, not through the event queue, so the
 * window has handled an event by the time the method returns.
 */
#include "platform/host/virtual_input.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QQuickWindow>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/host/internal/surface.h"

namespace homeroom::host {
namespace {

void Send(Surface& surface, QInputEvent& event) {
    // Scroll views take the speed of a fling from the time stamps, and read zero as none.
    event.setTimestamp(surface.Elapsed().count() + 1);
    QCoreApplication::sendEvent(&surface.Window(), &event);
}

void SendMouse(Surface& surface, QEvent::Type type, Vector2 position, bool held) {
    const QPointF point(position.x, position.y);
    // In Qt no button is the cause of a move. A drag shows only in the set of held buttons, the
    // argument after this one.
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, button, held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    Send(surface, event);
}

}  // namespace

void VirtualInput::Press(Vector2 position) {
    // The pointer arrives first, with the button as it was, and only then does the button go down.
    Move(position);
    _held = true;
    SendMouse(_surface, QEvent::MouseButtonPress, _position, _held);
}

void VirtualInput::Move(Vector2 position) {
    _position = position;
    SendMouse(_surface, QEvent::MouseMove, _position, _held);
}

void VirtualInput::Release() {
    _held = false;
    SendMouse(_surface, QEvent::MouseButtonRelease, _position, _held);
}

void VirtualInput::Wheel(float steps) {
    const QPointF point(_position.x, _position.y);
    // Qt counts 120 to a step, so 2 steps give 240 and half a step back gives -60.
    const QPoint angle(0, qRound(steps * int{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(point, point, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    Send(_surface, event);
}

void VirtualInput::Key(std::string_view name) {
    const QKeySequence keys(QString::fromUtf8(name.data(), std::ssize(name)), QKeySequence::PortableText);
    // A sequence can hold several chords, as "Ctrl+K, Ctrl+C" does, and is then refused. A single
    // chord such as "Ctrl+S" passes and keeps its modifier.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) {
        throw ArgumentException(fmt::format("There is no key named \"{}\".", name));
    }
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, keys[0].key(), keys[0].keyboardModifiers());
        Send(_surface, event);
    }
}

}  // namespace homeroom::host
