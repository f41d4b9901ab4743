#pragma once

#include <QQuickItem>

namespace homeroom::widgets {

/// Draws each way in which the kit's items are drawn once, out of sight, one way a frame. Qt builds a pipeline the
/// first time something is drawn in a new way, clipped or faded, and that takes a millisecond or more: without this,
/// the first panel to show a clipped list or a faded icon would pay for it in the frame that opens it.
class DrawnAhead final : public QQuickItem {
    Q_OBJECT

public:
    explicit DrawnAhead(QQuickItem& parent);

    bool HasWork() const;
    /// Draws the next way in the next frame, and nothing once all have been drawn.
    void DrawNext();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

    int _drawn = 0;
};

}  // namespace homeroom::widgets
