#include "platform/widgets/internal/stage_state.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickWindow>
#include <ctime>

#include "platform/base/error_log.h"
#include "platform/widgets/internal/bar_item.h"
#include "platform/widgets/internal/bubble_item.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/label_item.h"
#include "platform/widgets/internal/picture_item.h"
#include "platform/widgets/internal/pointer_item.h"
#include "platform/widgets/internal/slab_item.h"
#include "platform/widgets/internal/sunburst_item.h"
#include "platform/widgets/internal/swell_item.h"
#include "platform/widgets/stage.h"

namespace homeroom::widgets {
namespace {

constexpr std::array<std::pair<const char*, SortingLayers>, 6> Layers{{{"Default", SortingLayers::Default},
                                                                       {"HudUnderlay", SortingLayers::HudUnderlay},
                                                                       {"Panels", SortingLayers::Panels},
                                                                       {"HudOverlay", SortingLayers::HudOverlay},
                                                                       {"Overlay", SortingLayers::Overlay},
                                                                       {"System", SortingLayers::System}}};
/// Densities come in steps, so that resizing the window does not repaint every label on every frame.
constexpr qreal DensityStep = 0.25;
/// Painting may take a third of the time between frames, so that slow drawing does not leave a panel blank for long.
constexpr int PaintingShareDivisor = 3;
/// But together with what the frame has done before, such as making a panel, and with what drawing it will take, which
/// is taken to be what the last frame's took, it stays within this: a frame that follows a slow one is not slow for
/// that reason, nor is one that paints while the camera moves.
constexpr std::chrono::milliseconds WorkWithPainting(12);
constexpr std::chrono::milliseconds LeastPainting(2);
constexpr qsizetype PaintedLabelBytes = 8 << 20;
/// Labels and icons that are shown for the first time, and models' pictures, are painted on these.
constexpr int PainterThreads = 3;
/// Views are made ahead only in frames whose own work leaves this much of a frame unused, and only until then.
constexpr std::chrono::milliseconds MakingAheadUntil(8);
constexpr std::chrono::milliseconds LeastMakingAhead(1);
/// The engine collects its garbage when its heap has no room left, which takes several milliseconds with a level's
/// views alive and is likeliest in the frame that opens a panel. Collecting in a frame with this much to spare, at most
/// once a second, leaves it room for that: the worst first openings of panels are 4 to 6 ms shorter for it.
constexpr std::chrono::milliseconds SpareForCollecting(5);
constexpr qint64 LeastCollectingPeriodMilliseconds = 1000;

/// The time that this thread has spent on a core: unlike the clock, it does not count the wait for the next frame.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void RegisterTypes(bool bundled) {
    // The game writes nothing outside its data folder. Every view in the bundle is compiled into the program, where
    // the engine finds it without reading or writing a cache; views read from a folder would be cached on disk.
    if (!bundled) qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Our bindings are one-liners: compiling them to machine code costs more than it ever saves.
    qputenv("QV4_FORCE_INTERPRETER", "1");

    constexpr const char* Module = "Homeroom.Widgets";
    qmlRegisterType<BarItem>(Module, 1, 0, "BarItem");
    qmlRegisterType<BubbleItem>(Module, 1, 0, "BubbleItem");
    qmlRegisterType<CarrierItem>(Module, 1, 0, "CarrierItem");
    qmlRegisterType<LabelItem>(Module, 1, 0, "LabelItem");
    qmlRegisterType<PictureItem>(Module, 1, 0, "PictureItem");
    qmlRegisterType<PointerItem>(Module, 1, 0, "PointerItem");
    qmlRegisterType<SlabItem>(Module, 1, 0, "SlabItem");
    qmlRegisterType<SunburstItem>(Module, 1, 0, "SunburstItem");
    qmlRegisterType<SwellItem>(Module, 1, 0, "SwellItem");
    qmlRegisterSingletonType<StageState>(Module, 1, 0, "Display", [](QQmlEngine* engine, QJSEngine*) {
        QQmlEngine::setObjectOwnership(engine->parent(), QQmlEngine::CppOwnership);
        return engine->parent();
    });
}

QString NameFromFile(const QString& file) {
    const QString stem = QFileInfo(file).baseName();
    return stem.left(1).toLower() + stem.mid(1);
}

}  // namespace

StageState::StageState(QQuickWindow& window, const QString& assetRoot, bool previewing)
    : Painting(PainterThreads),
      Pictures(assetRoot, Painting),
      Memory(window),
      PaintedLabels(PaintedLabelBytes),
      _window(window),
      _assetRoot(assetRoot),
      _previewing(previewing) {
    [[maybe_unused]] static const bool registered = (RegisterTypes(assetRoot.startsWith(':')), true);

    _root->setParentItem(window.contentItem());
    _root->setTransformOrigin(QQuickItem::TopLeft);
    for (const auto& [name, layer] : Layers)
        _layers[layer] = new QQuickItem(_root.get());
    _madeAhead.emplace(
        _engine, CreateShelf("madeAhead"), [this](const QString& file) -> QQmlComponent& { return Compile(file); },
        [](QQuickItem& item) { Extras::Of(item).IsInstance = true; });
    _drawnAhead = std::make_unique<DrawnAhead>(*window.contentItem());

    FitToWindow();
    connect(window.contentItem(), &QQuickItem::widthChanged, this, &StageState::FitToWindow);
    connect(window.contentItem(), &QQuickItem::heightChanged, this, &StageState::FitToWindow);
    connect(&window, &QWindow::screenChanged, this, &StageState::FitToWindow);
    connect(&window, &QQuickWindow::afterAnimating, this, &StageState::BeginFrame);
    connect(&Memory, &MemoryKeeper::releasing, this, [this] { PaintedLabels.clear(); });
    connect(
        &window, &QQuickWindow::afterSynchronizing, this, [this] { _syncedAt = ThreadTime(); }, Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterFrameEnd, this, &StageState::EndFrame);
    _frameTime.start();
    _sinceCollecting.start();
    _workStart = ThreadTime();
}

StageState::~StageState() {
    Painting.Stop();
    Held = nullptr;
    for (const QPointer<QQuickItem>& instance : InstancesInside(*_root))
        delete instance;
}

StageState& StageState::Of(const QObject& item) {
    return *static_cast<StageState*>(qmlEngine(&item)->parent());
}

void StageState::BeginFrame() {
    OnCarry.OnNext();
    OnFollow.OnNext();
    using namespace std::chrono;
    const nanoseconds done = ThreadTime() - _workStart;
    const nanoseconds third = milliseconds(_frameTime.restart()) / PaintingShareDivisor;
    _paintingShare = std::max(std::min(third, WorkWithPainting - done - _lastDrawing), nanoseconds(LeastPainting));
    _paintingEnd.reset();
}

void StageState::EndFrame() {
    ++_framesDrawn;
    using namespace std::chrono;
    const nanoseconds now = ThreadTime();
    _lastDrawing = _syncedAt > _workStart ? now - _syncedAt : nanoseconds(0);
    const auto spare = duration_cast<milliseconds>(MakingAheadUntil - (now - _workStart));
    if (_window.isExposed() && spare >= LeastMakingAhead) {
        if (HasWorkAhead())
            WorkAhead(spare);
        else if (spare >= SpareForCollecting && _sinceCollecting.elapsed() >= LeastCollectingPeriodMilliseconds)
            Collect();
    }
    _workStart = ThreadTime();
}

bool StageState::HasWorkAhead() const {
    return _madeAhead->HasWork() || (_madeAhead->WasWanted() && _drawnAhead->HasWork());
}

void StageState::WorkAhead(std::chrono::milliseconds budget) {
    if (_madeAhead->HasWork())
        _madeAhead->Work(budget);
    else if (_madeAhead->WasWanted() && _drawnAhead->HasWork())
        _drawnAhead->DrawNext();
}

void StageState::Collect() {
    _engine.collectGarbage();
    _sinceCollecting.start();
}

bool StageState::HasTimeToPaint() {
    if (!_paintingEnd) _paintingEnd.emplace(_paintingShare, Qt::PreciseTimer);
    return !_paintingEnd->hasExpired();
}

void StageState::FitToWindow() {
    const QSizeF screen = _window.contentItem()->size();
    if (screen.isEmpty()) return;
    _scale = std::min(screen.width() / Stage::ReferenceSize.x, screen.height() / Stage::ReferenceSize.y);
    _root->setScale(_scale);
    _root->setSize(screen / _scale);
    for (const auto& [id, layer] : _layers)
        layer->setSize(_root->size());
    Q_EMIT scaleChanged();

    // Quads fall between pixels, which blurs small text unless it is painted at twice the size.
    const qreal exact = _scale * _window.effectiveDevicePixelRatio();
    const qreal density = std::ceil((exact < 1 ? 2 * exact : exact) / DensityStep) * DensityStep;
    if (std::exchange(_density, density) != density) Q_EMIT densityChanged();
}

qreal StageState::HeightIncreaseFactor() const {
    return _root->height() / Stage::ReferenceSize.y;
}

QQmlComponent& StageState::Compile(const QString& file) {
    QQmlComponent*& component = _components[file];
    if (!component) {
        const QString path = _assetRoot + "views/" + file;
        const QUrl url = path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
        component = new QQmlComponent(&_engine, url, &_engine);
    }
    if (!component->isReady()) throw ContentException(component->errorString().trimmed().toStdString());
    return *component;
}

QQuickItem* StageState::Instantiate(const QString& file, QQuickItem* parent) {
    if (QQuickItem* item = _madeAhead->Take(file)) {
        Adopt(parent ? ContainerOf(*parent) : HomeLayerOf(*item), *item);
        if (item->objectName().isEmpty()) item->setObjectName(NameFromFile(file));
        return item;
    }
    QQmlComponent& component = Compile(file);
    std::unique_ptr<QObject> object(component.beginCreate(_engine.rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item) {
        if (object) component.completeCreate();
        throw ContentException(
            fmt::format("{} makes no item. {}", file.toStdString(), component.errorString().toStdString()));
    }
    // The parent is in place before the first binding asks for it.
    Adopt(parent ? ContainerOf(*parent) : HomeLayerOf(*item), *item);
    component.completeCreate();
    if (item->objectName().isEmpty()) item->setObjectName(NameFromFile(file));
    Extras::Of(*item).IsInstance = true;
    object.release();
    return item;
}

QQuickItem& StageState::CreateShelf(const QString& name) {
    QQuickItem& layer = Layer(SortingLayers::Default);
    auto* shelf = new QQuickItem(&layer);
    shelf->setObjectName(name);
    shelf->setSize(layer.size());
    shelf->setVisible(false);
    return *shelf;
}

QQuickItem& StageState::HomeLayerOf(const QQuickItem& view) {
    const QString wanted = view.property("sortingLayer").toString();
    if (wanted.isEmpty()) return Layer(SortingLayers::Default);
    for (const auto& [name, layer] : Layers) {
        if (wanted == name) return Layer(layer);
    }
    error_log::Write(fmt::format("{}: there is no sorting layer \"{}\"", FileOf(view), wanted.toStdString()));
    return Layer(SortingLayers::Default);
}

std::string StageState::Translate(const std::string& term) const {
    std::string text = term;
    if (Translator) error_log::Guarded([&] { text = Translator(term); });
    return text;
}

}  // namespace homeroom::widgets
