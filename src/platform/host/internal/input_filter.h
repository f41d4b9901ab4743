#pragma once

#include <QObject>

class QTouchEvent;
class QWindow;

namespace homeroom::widgets {
class Stage;
}

namespace homeroom::host {

class Input;

/// Tells `Input` of the window's events, before the widgets get them.
class InputFilter final : public QObject {
public:
    InputFilter(QWindow& window, Input& input, widgets::Stage& stage);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ReportTouches(const QTouchEvent& event);

    Input& _input;
    widgets::Stage& _stage;
};

}  // namespace homeroom::host
