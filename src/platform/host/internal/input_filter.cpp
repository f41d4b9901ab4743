/*
 * Turns the window's mouse, wheel, touch and key events into calls on `Input`, and keeps the
 * stage's touch count up to date on the way. Qt calls `eventFilter` ahead of the window's own
 * handling, and as it returns false whatever the event, the window still gets them all.
 */
#include "platform/host/internal/input_filter.h"

#include <QKeySequence>
#include <QWindow>
#include <QtEvents>

#include "platform/host/input.h"
#include "platform/widgets/stage.h"

namespace homeroom::host {
namespace {

Vector2 ToVector(QPointF point) {
    return {point.x(), point.y()};
}

TouchPhase PhaseOf(const QEventPoint& point) {
    switch (point.state()) {
        case QEventPoint::Pressed: return TouchPhase::Began;
        case QEventPoint::Updated: return TouchPhase::Moved;
        case QEventPoint::Released: return TouchPhase::Ended;
        default: return TouchPhase::Stationary;
    }
}

void ReportMouse(Input& input, const QMouseEvent& event) {
    // Qt makes mouse events of the touches that nobody accepted; those have been reported as touches.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    const Vector2 position = ToVector(event.position());
    // A move names no button, so it ends here, as do presses of the other buttons, which only tell
    // where the pointer is.
    if (event.button() != Qt::LeftButton) return input.Move(position);
    event.type() == QEvent::MouseButtonPress ? input.Press(position) : input.Release(position);
}

void ReportWheel(Input& input, const QWheelEvent& event) {
    input.Move(ToVector(event.position()));
    // Qt counts 120 to a notch: a delta of 60 scrolls by 0.5, and -120 by -1.
    input.Scroll(static_cast<float>(event.angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep});
}

}  // namespace

InputFilter::InputFilter(QWindow& window, Input& input, widgets::Stage& stage) : _input(input), _stage(stage) {
    window.installEventFilter(this);
}

bool InputFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: ReportMouse(_input, static_cast<QMouseEvent&>(*event)); break;
        case QEvent::Wheel: ReportWheel(_input, static_cast<QWheelEvent&>(*event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: ReportTouches(static_cast<QTouchEvent&>(*event)); break;
        case QEvent::TouchCancel:
            _input.Cancel();
            _stage.SetTouchCount(0);
            break;
        case QEvent::KeyPress:
            // A key held down counts once. It is named by Qt's portable text with its modifiers,
            // such as Ctrl+S.
            if (const auto& key = static_cast<QKeyEvent&>(*event); !key.isAutoRepeat()) {
                _input.PressKey(QKeySequence(key.keyCombination()).toString().toStdString());
            }
            break;
        default: break;
    }
    return false;
}

// Sets the count before reporting the points, so that whatever a report sets off finds the new
// count. With two fingers down, the update in which one lifts still gives 2, the next gives 1, and
// the end of the touch gives 0.
void InputFilter::ReportTouches(const QTouchEvent& event) {
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad) return;
    // A finger that lifts still counts for its own event, so that the end of a pinch is no click.
    _stage.SetTouchCount(event.type() == QEvent::TouchEnd ? 0 : static_cast<int>(event.pointCount()));
    for (const QEventPoint& point : event.points()) {
        _input.Report({point.id(), ToVector(point.position()), PhaseOf(point)});
    }
}

}  // namespace homeroom::host
