#pragma once

#include <QImage>
#include <QQuickItem>

namespace homeroom::widgets {

class StageState;

/// An item drawn as one quad from the shared texture atlas. It is painted only when it has changed and a frame is
/// really drawn, so a game without a window never pays for pixels.
class RasterItem : public QQuickItem {
    Q_OBJECT

public:
    RasterItem();

protected:
    struct Raster {
        QImage Image;
        QRectF Place;
    };

    /// `density` is in pixels per unit.
    virtual Raster Paint(qreal density) = 0;
    /// Drops what was kept for painting, while the item is hidden.
    virtual void Forget() {}
    StageState& State() const;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    bool _paintWhenShown = false;
};

}  // namespace homeroom::widgets
