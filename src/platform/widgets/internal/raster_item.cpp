#include "platform/widgets/internal/raster_item.h"

#include <QQmlEngine>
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
    // An item that is let go of may be shown again by leaving the hidden item it was in, but no longer has a stage.
    if (change != ItemVisibleHasChanged || !data.boolValue || !qmlEngine(this)) return;
    _shownInFrame = State().FramesDrawn();
    if (std::exchange(_paintWhenShown, false)) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!isVisible()) {
        _paintWhenShown = true;
        Forget();
        _painting = false;
        _delivered.reset();
        delete node;
        return nullptr;
    }
    // A panel that opens has more to show than fits into a frame. What has not been seen yet can wait for the next.
    // Without a screen, though, the one frame that is asked for must be complete.
    const bool first = window()->isExposed() && (!node || _shownInFrame == State().FramesDrawn());
    if (!node && first && !State().HasTimeToPaint()) {
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return nullptr;
    }
    const std::optional<Raster> painted = first ? PaintFirst(State().Density()) : PaintNow(State().Density());
    if (!painted) {
        delete node;
        return nullptr;
    }
    const Raster& raster = *painted;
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

RasterItem::Raster RasterItem::PaintNow(qreal density) {
    _delivered.reset();
    auto paint = Paint(density, false);
    auto* job = std::get_if<Job>(&paint);
    if (!job) return std::get<Raster>(std::move(paint));
    Raster raster = job->Paint();
    Painted(job->Key, raster);
    return raster;
}

std::optional<RasterItem::Raster> RasterItem::PaintFirst(qreal density) {
    auto paint = Paint(density, true);
    auto* job = std::get_if<Job>(&paint);
    // What was delivered may be at hand already: a label's among the painted labels, an icon's in the picture store.
    if (!job) {
        _delivered.reset();
        return std::get<Raster>(std::move(paint));
    }
    if (_delivered) {
        // What changed while it was painted is painted at once in the next frame, now that the item is shown.
        if (_delivered->first != job->Key) QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return std::exchange(_delivered, {})->second;
    }
    if (_painting) return std::nullopt;

    _painting = true;
    State().Painting.Order<Raster>(
        std::move(job->Paint),
        [item = QPointer(this), key = job->Key](const Raster& raster) {
            if (!item || !std::exchange(item->_painting, false)) return;
            item->_delivered.emplace(key, raster);
            item->Painted(key, raster);
            item->update();
        },
        Painters::Urgency::Soon);
    return std::nullopt;
}

}  // namespace homeroom::widgets
