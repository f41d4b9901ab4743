/*
 * Resolves a source string to an image in one of two ways: an SVG below the asset root is rendered
 * on the calling thread, while a model is drawn by a callable that may run on another. Both
 * results go into one cache behind a mutex. Get paints on the spot; GetOrOrder queues a model and
 * parks its receivers until Deliver serves them. The orders, the verified sources and the folder's
 * models have no lock, so what touches them must stay on one thread.
 */
#include "platform/widgets/internal/picture_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/base/error_log.h"
#include "platform/render/internal/picture_image.h"
#include "platform/render/model_picture.h"
#include "platform/scene/model.h"
#include "platform/widgets/internal/painters.h"

namespace homeroom::widgets {
namespace {

constexpr QLatin1StringView ModelPrefix("model:");
constexpr qsizetype CacheBytes = 16 << 20;
/// Larger pictures are not kept once shown: they are the title's and the like, which are shown once, and would take a
/// good part of the store.
constexpr qsizetype MostBytesKept = 1 << 20;

// The size is the one asked for, not the one painted: a square "star" asked for at 64 by 32 is
// kept as "64x32 star" though it is 32 by 32.
QString KeyOf(const QString& source, QSize pixels) {
    return QString("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(source);
}

}  // namespace

PictureStore::PictureStore(QString assetRoot, Painters& painters)
    : _assetRoot(std::move(assetRoot)), _images(CacheBytes), _painters(painters) {
    QFile sheet(_assetRoot + "config/inline_sprites.json");
    if (!sheet.open(QFile::ReadOnly)) return;
    const QJsonObject icons = QJsonDocument::fromJson(sheet.readAll()).object();
    for (auto entry = icons.begin(); entry != icons.end(); ++entry) {
        _spriteSheet[entry.key()] = entry->toString();
    }
}

// Defined here because the header only declares ModelLibrary, and the unique_ptr needs the whole
// type to delete it.
PictureStore::~PictureStore() = default;

void PictureStore::Verify(const QString& source) {
    if (source.isEmpty() || _verified.contains(source)) return;
    _verified.insert(source);
    // Only the first word after the prefix names the model: "model:fox happy" looks up "fox".
    const bool exists = source.startsWith(ModelPrefix)
                            ? Models().Has(source.mid(ModelPrefix.size()).section(' ', 0, 0).toStdString())
                            : QFile::exists(PathOf(source));
    if (!exists) error_log::Write(fmt::format("There is no picture \"{}\"", source.toStdString()));
}

QImage PictureStore::Get(const QString& source, QSize pixels) {
    if (source.isEmpty() || pixels.isEmpty()) return {};
    if (std::optional<QImage> known = Find(source, pixels)) return *std::move(known);

    const QString key = KeyOf(source, pixels);
    // Painted outside the lock, so two threads may paint the same icon; the later Keep then
    // replaces the earlier.
    QImage image = source.startsWith(ModelPrefix) ? ModelPainter(source, pixels)() : PaintIcon(source, pixels);
    Keep(key, image);
    return image;
}

bool PictureStore::IsModel(const QString& source) {
    return source.startsWith(ModelPrefix);
}

std::optional<QImage> PictureStore::Find(const QString& source, QSize pixels) {
    const QMutexLocker locked(&_imagesLock);
    // A lookup also changes the cache's order of use, so reading needs the lock too. The copy is
    // made before another thread can evict the entry.
    if (const QImage* known = _images.object(KeyOf(source, pixels))) return *known;
    return std::nullopt;
}

std::optional<QImage> PictureStore::GetOrOrder(const QString& source, QSize pixels, QObject& receiver,
                                               std::function<void(const QImage&)> onDrawn) {
    const QString key = KeyOf(source, pixels);
    if (!source.startsWith(ModelPrefix) || pixels.isEmpty()) return Get(source, pixels);
    if (std::optional<QImage> known = Find(source, pixels)) return known;

    if (!_orders.contains(key)) {
        _painters.Order<QImage>(
            ModelPainter(source, pixels), [this, key](const QImage& image) { Deliver(key, image); },
            Painters::Urgency::Later);
    }
    // Later requests for a key join the list of the job under way. Deliver must not run before
    // this line, or it would miss the receiver.
    _orders[key].push_back({&receiver, std::move(onDrawn)});
    return std::nullopt;
}

void PictureStore::Keep(const QString& key, const QImage& image) {
    const QMutexLocker locked(&_imagesLock);
    // The cost is in bytes: 512 by 512 at four bytes a pixel is exactly the limit and is kept. A
    // null image costs 0 and is remembered too, so a missing icon is not sought again.
    if (image.sizeInBytes() <= MostBytesKept) _images.insert(key, new QImage(image), image.sizeInBytes());
}

void PictureStore::Deliver(const QString& key, const QImage& image) {
    Keep(key, image);
    // The list is taken out first, so a callback may order the same key again without disturbing
    // this loop.
    for (const Order& order : _orders.take(key)) {
        if (order.Receiver) order.OnDrawn(image);
    }
}

QString PictureStore::PathOf(const QString& icon) const {
    return _assetRoot + "icons/" + icon + ".svg";
}

QImage PictureStore::PaintIcon(const QString& icon, QSize pixels) const {
    if (!QFile::exists(PathOf(icon))) return {};
    QSvgRenderer svg(PathOf(icon));
    QImage image(svg.defaultSize().scaled(pixels, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    // A 200 by 1 drawing fitted into 50 by 50 gets a height of 0, which leaves nothing to paint
    // on.
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

std::function<QImage()> PictureStore::ModelPainter(const QString& source, QSize pixels) {
    render::Sitter sitter;
    // Looked up now, on the caller's thread, as Models() may fill _folderModels; the returned
    // callable holds only copies.
    error_log::Guarded([&] { sitter = render::FindSitter(Models(), source.mid(ModelPrefix.size()).toStdString()); });
    return [sitter, pixels] {
        return sitter.Model ? render::ToImage(render::DrawModel(sitter, pixels.width(), pixels.height())) : QImage();
    };
}

scene::ModelLibrary& PictureStore::Models() {
    if (_assetRoot.startsWith(':')) return scene::ModelLibrary::Shipped();
    if (!_folderModels) {
        _folderModels =
            std::make_unique<scene::ModelLibrary>(scene::ModelLibrary::ReadFolder(_assetRoot.toStdString() + "models"));
    }
    return *_folderModels;
}

QImage Tinted(QImage image, const QColor& tint) {
    if (tint == Qt::white || image.isNull()) return image;
    const QRgb factor = qPremultiply(tint.rgba());
    // bits() detaches the image, so a copy shared with the cache keeps its colours. Pixels must be
    // 32-bit and premultiplied, like the factor.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
    return image;
}

}  // namespace homeroom::widgets
