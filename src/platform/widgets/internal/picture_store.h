#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <memory>

namespace homeroom::scene {
class ModelLibrary;
}

namespace homeroom::widgets {

/// Turns a picture's source, an icon name or "model:NAME", into pixels, and remembers them.
class PictureStore {
public:
    explicit PictureStore(QString assetRoot);
    ~PictureStore();

    /// Logs an error, once, if the source names an icon or model that does not exist.
    void Verify(const QString& source);
    /// As large as fits into `pixels` without distortion. Null if there is nothing to show.
    QImage Get(const QString& source, QSize pixels);
    /// The icon behind a `sprite` tag's name: its entry in the sprite sheet, or else the name itself.
    QString IconOfSprite(const QString& name) const { return _spriteSheet.value(name, name); }

private:
    QString PathOf(const QString& icon) const;
    QImage PaintIcon(const QString& icon, QSize pixels) const;
    QImage PaintModel(const QString& reference, QSize pixels);
    scene::ModelLibrary& Models();

    QString _assetRoot;
    /// Only for assets that are read from a folder.
    std::unique_ptr<scene::ModelLibrary> _folderModels;
    QHash<QString, QString> _spriteSheet;
    QSet<QString> _verified;
    QCache<QString, QImage> _images;
};

/// The image with every pixel multiplied by a colour.
QImage Tinted(QImage image, const QColor& tint);

}  // namespace homeroom::widgets
