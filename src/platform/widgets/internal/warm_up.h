#pragma once

#include <QQuickItem>
#include <memory>

class QQmlEngine;

namespace homeroom::widgets {

/// The scene graph builds a pipeline for each kind of shape the first time that it is drawn in a new way, clipped,
/// scaled or blended, and each takes a millisecond or more: the first panels to open would pay for them. This draws one
/// shape of each way, invisibly, one a frame in the first frames with time to spare, and then goes.
class WarmUp {
public:
    WarmUp(QQmlEngine& engine, QQuickItem& layer);

    bool Done() const { return !_shapes; }
    /// Shows the next shape, or once all have been drawn, takes them away.
    void Step();

private:
    std::unique_ptr<QQuickItem> _shapes;
    QList<QQuickItem*> _waiting;
    /// Frames for the last shape's pictures to be painted and drawn.
    int _settling = 0;
};

}  // namespace homeroom::widgets
