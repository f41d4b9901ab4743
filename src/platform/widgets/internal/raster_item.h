#pragma once

#include <QImage>
#include <QQuickItem>
#include <functional>
#include <optional>
#include <variant>

namespace homeroom::widgets {

class StageState;

/// An item drawn as one quad from the shared texture atlas. It is painted only when it has changed and a frame is
/// really drawn, so a game without a window never pays for pixels. What is shown for the first time, or changed while
/// the item was hidden, is painted on another thread, and shows from a later frame on; a change to what is in sight is
/// painted at once.
class RasterItem : public QQuickItem {
    Q_OBJECT

public:
    struct Raster {
        QImage Image;
        QRectF Place;
    };
    /// Painting that any thread may do: it holds copies of what it reads.
    struct Job {
        /// Everything that goes into the painting.
        QString Key;
        std::function<Raster()> Paint;
    };

    RasterItem();

protected:
    /// The raster, or where the item `mayWait` for it, the job that paints it. `density` is in pixels per unit.
    virtual std::variant<Raster, Job> Paint(qreal density, bool mayWait) = 0;
    /// What a job painted, on the main thread, before it is shown.
    virtual void Painted([[maybe_unused]] const QString& key, [[maybe_unused]] const Raster& raster) {}
    /// Drops what was kept for painting, while the item is hidden.
    virtual void Forget() {}
    StageState& State() const;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    Raster PaintNow(qreal density);
    /// The raster, or nothing yet while it is painted on another thread.
    std::optional<Raster> PaintFirst(qreal density);

    bool _paintWhenShown = false;
    /// The frame in which the item was last shown.
    std::optional<int> _shownInFrame;
    /// Whether a job is being done on another thread, and what such a job delivered, by its key.
    bool _painting = false;
    std::optional<std::pair<QString, Raster>> _delivered;
};

}  // namespace homeroom::widgets
