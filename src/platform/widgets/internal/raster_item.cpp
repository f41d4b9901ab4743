#include "platform/widgets/internal/raster_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
}

StageState& RasterItem::State() const {
    return StageState::Of(*this);
}

void RasterItem::componentComplete() {
    QQuickItem::componentComplete();
    connect(&State(), &StageState::densityChanged, this, &QQuickItem::update);
    connect(&State().Memory, &MemoryKeeper::releasing, this, [this] {
        if (!isVisible() && !_paintWhenShown) update();
    });
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(_paintWhenShown, false)) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!isVisible()) {
        _paintWhenShown = true;
        Forget();
        delete node;
        return nullptr;
    }
    // A panel that opens has more to paint than fits into a frame. What has not been seen yet can wait for the next.
    if (!node && window()->isExposed() && !State().HasTimeToPaint()) {
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return nullptr;
    }
    const Raster raster = Paint(State().Density());
    if (raster.Image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* quad = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    quad->setOwnsTexture(true);
    quad->setTexture(window()->createTextureFromImage(raster.Image, QQuickWindow::TextureCanUseAtlas));
    quad->setFiltering(QSGTexture::Linear);
    quad->setSourceRect(raster.Image.rect());
    quad->setRect(raster.Place);
    return quad;
}

}  // namespace homeroom::widgets
