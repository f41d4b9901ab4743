#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace homeroom::scene {
class ModelLibrary;
}

namespace homeroom::widgets {

class Painters;

/// Turns a picture's source, an icon name or "model:NAME", into pixels, and remembers them.
class PictureStore {
public:
    PictureStore(QString assetRoot, Painters& painters);
    ~PictureStore();

    /// Logs an error, once, if the source names an icon or model that does not exist.
    void Verify(const QString& source);
    /// As large as fits into `pixels` without distortion. Null if there is nothing to show. Any thread may ask for an
    /// icon.
    QImage Get(const QString& source, QSize pixels);
    /// The same, if it has been painted and is remembered.
    std::optional<QImage> Find(const QString& source, QSize pixels);
    /// The same, but a model that has yet to be drawn is drawn on another thread, since that takes longer than a frame.
    /// The answer is then empty, and `onDrawn` gets the picture between two later frames, if `receiver` is still there.
    std::optional<QImage> GetOrOrder(const QString& source, QSize pixels, QObject& receiver,
                                     std::function<void(const QImage&)> onDrawn);
    static bool IsModel(const QString& source);
    /// The icon behind a `sprite` tag's name: its entry in the sprite sheet, or else the name itself.
    QString IconOfSprite(const QString& name) const { return _spriteSheet.value(name, name); }

private:
    struct Order {
        QPointer<QObject> Receiver;
        std::function<void(const QImage&)> OnDrawn;
    };

    void Keep(const QString& key, const QImage& image);
    void Deliver(const QString& key, const QImage& image);
    QString PathOf(const QString& icon) const;
    QImage PaintIcon(const QString& icon, QSize pixels) const;
    /// Any thread may call the painter.
    std::function<QImage()> ModelPainter(const QString& source, QSize pixels);
    scene::ModelLibrary& Models();

    QString _assetRoot;
    /// Only for assets that are read from a folder.
    std::unique_ptr<scene::ModelLibrary> _folderModels;
    QHash<QString, QString> _spriteSheet;
    QSet<QString> _verified;
    /// Guards `_images`, which the painters' threads read and fill too.
    QMutex _imagesLock;
    QCache<QString, QImage> _images;
    QHash<QString, std::vector<Order>> _orders;
    Painters& _painters;
};

/// The image with every pixel multiplied by a colour.
QImage Tinted(QImage image, const QColor& tint);

}  // namespace homeroom::widgets
