#pragma once

#include <QCache>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>

#include "platform/rx/subject.h"
#include "platform/widgets/internal/drawn_ahead.h"
#include "platform/widgets/internal/made_ahead.h"
#include "platform/widgets/internal/memory_keeper.h"
#include "platform/widgets/internal/painters.h"
#include "platform/widgets/internal/picture_store.h"
#include "platform/widgets/item.h"

class QQmlComponent;

namespace homeroom::widgets {

class PointerItem;

/// What a stage shares with its items. QML knows it as `Display`.
class StageState : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal scale MEMBER _scale NOTIFY scaleChanged)
    Q_PROPERTY(qreal heightIncreaseFactor READ HeightIncreaseFactor NOTIFY scaleChanged)
    Q_PROPERTY(qreal topInset MEMBER _topInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset MEMBER _bottomInset NOTIFY insetsChanged)
    Q_PROPERTY(bool previewing MEMBER _previewing CONSTANT)

public:
    StageState(QQuickWindow& window, const QString& assetRoot, bool previewing);
    ~StageState() override;

    /// For an item that was made from QML.
    static StageState& Of(const QObject& item);

    QQuickItem& Root() { return *_root; }
    QQuickItem& Layer(SortingLayers layer) { return *_layers.at(layer); }
    bool IsLayer(const QQuickItem* item) const { return item && item->parentItem() == _root.get(); }
    QQuickItem* Instantiate(const QString& file, QQuickItem* parent);
    /// An empty, hidden item in the `Default` layer, for what is not in use.
    QQuickItem& CreateShelf(const QString& name);
    /// What `Instantiate` takes before it makes anything.
    MadeAhead& Ahead() { return *_madeAhead; }
    /// Makes views ahead for about this long; once all are made, draws the next way of drawing ahead. Neither starts
    /// before a view is first wanted ahead, which is after the program has started.
    void WorkAhead(std::chrono::milliseconds budget);
    std::string Translate(const std::string& term) const;
    qreal HeightIncreaseFactor() const;
    /// Screen units to the unit of the interface; `scaleChanged` says when it changes, as the window is resized.
    qreal Scale() const { return _scale; }
    /// Pixels to the unit, for what is painted into textures.
    qreal Density() const { return _density; }
    /// Counts the frames drawn; what changes between two of them is drawn in the next.
    int FramesDrawn() const { return _framesDrawn; }
    /// Whether this frame's share of time for painting textures, which runs from the first call, is not yet used up.
    bool HasTimeToPaint();

    /// What they paint may read the pictures, so they stop before the stage lets go of anything.
    Painters Painting;
    PictureStore Pictures;
    MemoryKeeper Memory;
    /// Labels as they were last painted, by everything that goes into painting them; their cost is in bytes.
    QCache<QString, std::pair<QImage, QRectF>> PaintedLabels;
    std::function<std::string(std::string_view)> Translator;
    std::function<Vector2(Vector3)> Projection;
    int TouchCount = 0;
    QPointer<PointerItem> Held;
    /// Both come once a frame, in this order, after rows and columns have been arranged.
    const rx::Subject<> OnCarry = rx::Subject<>::Isolating();
    const rx::Subject<> OnFollow = rx::Subject<>::Isolating();

Q_SIGNALS:
    void scaleChanged();
    void insetsChanged();
    void densityChanged();
    void languageChanged();

private:
    void BeginFrame();
    void EndFrame();
    bool HasWorkAhead() const;
    /// The QML engine's garbage, in spare time.
    void Collect();
    void FitToWindow();
    QQmlComponent& Compile(const QString& file);
    QQuickItem& HomeLayerOf(const QQuickItem& view);

    QQuickWindow& _window;
    QString _assetRoot;
    qreal _scale = 1;
    qreal _density = 1;
    qreal _topInset = 0;
    qreal _bottomInset = 0;
    bool _previewing;
    QElapsedTimer _frameTime;
    QElapsedTimer _sinceCollecting;
    std::chrono::nanoseconds _paintingShare{0};
    std::chrono::nanoseconds _workStart{0};
    std::chrono::nanoseconds _syncedAt{0};
    std::chrono::nanoseconds _lastDrawing{0};
    std::optional<QDeadlineTimer> _paintingEnd;
    QQmlEngine _engine{this};
    int _framesDrawn = 0;
    QHash<QString, QQmlComponent*> _components;
    std::unique_ptr<QQuickItem> _root = std::make_unique<QQuickItem>();
    std::map<SortingLayers, QQuickItem*> _layers;
    std::optional<MadeAhead> _madeAhead;
    /// Out of sight, beside the root.
    std::unique_ptr<DrawnAhead> _drawnAhead;
};

}  // namespace homeroom::widgets
