#include "platform/widgets/internal/picture_store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOpenGLContext>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/base/error_log.h"

namespace homeroom::widgets {
namespace {

constexpr QLatin1StringView ModelPrefix("model:");
constexpr qsizetype CacheBytes = 48 << 20;

}  // namespace

PictureStore::PictureStore(QString assetRoot) : _assetRoot(std::move(assetRoot)), _images(CacheBytes) {
    QFile sheet(_assetRoot + "config/inline_sprites.json");
    if (!sheet.open(QFile::ReadOnly)) return;
    const QJsonObject icons = QJsonDocument::fromJson(sheet.readAll()).object();
    for (auto entry = icons.begin(); entry != icons.end(); ++entry)
        _spriteSheet[entry.key()] = entry->toString();
}

void PictureStore::SetModelPainter(ModelPainter painter) {
    _modelPainter = std::move(painter);
    _images.clear();
}

void PictureStore::Verify(const QString& source) {
    if (source.isEmpty() || source.startsWith(ModelPrefix) || _verified.contains(source)) return;
    _verified.insert(source);
    if (!QFile::exists(PathOf(source))) error_log::Write(fmt::format("There is no icon \"{}\"", source.toStdString()));
}

QImage PictureStore::Get(const QString& source, QSize pixels) {
    if (source.isEmpty() || pixels.isEmpty()) return {};
    const QString key = QString("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(source);
    if (const QImage* known = _images.object(key)) return *known;

    QImage image =
        source.startsWith(ModelPrefix) ? PaintModel(source.mid(ModelPrefix.size()), pixels) : PaintIcon(source, pixels);
    _images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString PictureStore::PathOf(const QString& icon) const {
    return _assetRoot + "icons/" + icon + ".svg";
}

QImage PictureStore::PaintIcon(const QString& icon, QSize pixels) const {
    if (!QFile::exists(PathOf(icon))) return {};
    QSvgRenderer svg(PathOf(icon));
    QImage image(svg.defaultSize().scaled(pixels, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage PictureStore::PaintModel(const QString& name, QSize pixels) const {
    if (!_modelPainter) return {};
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QSurface* surface = context ? context->surface() : nullptr;
    QImage image;
    error_log::Guarded([&] { image = _modelPainter(name, pixels); });
    if (context != QOpenGLContext::currentContext() && context) context->makeCurrent(surface);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Tinted(QImage image, const QColor& tint) {
    if (tint == Qt::white || image.isNull()) return image;
    const QRgb factor = qPremultiply(tint.rgba());
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
    return image;
}

}  // namespace homeroom::widgets
