#include "platform/widgets/internal/drawn_ahead.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <array>

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {
namespace {

enum class Way { SquareRectangle, RoundedRectangle, TurnedRoundedRectangle, Picture, FadedPicture };

/// Qt draws each way with a pipeline of its own, apart from the same way clipped, as in a list: these are the ways that
/// the panels draw in and the level's first frames do not. Each pipeline holds memory, so this is no more than those.
/// A rounded rectangle that is turned, as a sunburst's rays are, or scaled, as a button that swells, is drawn apart.
constexpr std::array<std::pair<Way, bool>, 5> Drawings{{{Way::SquareRectangle, false},
                                                        {Way::RoundedRectangle, true},
                                                        {Way::TurnedRoundedRectangle, true},
                                                        {Way::Picture, true},
                                                        {Way::FadedPicture, true}}};
constexpr int Side = 4;

/// All see through, as what panels draw mostly is: what is opaque is drawn in another way again.
constexpr QColor SeeThrough(255, 255, 255, 128);

/// As the kit's slabs, bars and bubbles draw a rectangle.
QSGNode* Rectangle(qreal radius, qreal degrees = 0) {
    QSGTransformNode* node = NewRectangleNode();
    Shape(*node, {.Place = ItemPlace({}, degrees), .Size = QSizeF(Side, Side), .Radius = radius, .Color = SeeThrough});
    return node;
}

QSGNode* Picture(QQuickWindow& window) {
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(SeeThrough);
    QSGImageNode* node = window.createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(QRectF(0, 0, Side, Side));
    return node;
}

QSGNode* Drawing(QQuickItem& item, Way way) {
    switch (way) {
        case Way::SquareRectangle: return Rectangle(0);
        case Way::RoundedRectangle: return Rectangle(1);
        case Way::TurnedRoundedRectangle: return Rectangle(1, 45);
        case Way::Picture: return Picture(*item.window());
        case Way::FadedPicture: {
            auto* faded = new QSGOpacityNode;
            faded->setOpacity(0.5);
            faded->appendChildNode(Picture(*item.window()));
            return faded;
        }
    }
    return nullptr;
}

QSGNode* Clipped(QSGNode* drawing) {
    auto* clip = new QSGClipNode;
    auto* shape = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 4);
    QSGGeometry::updateRectGeometry(shape, QRectF(0, 0, Side, Side));
    clip->setGeometry(shape);
    clip->setFlag(QSGNode::OwnsGeometry);
    clip->setIsRectangular(true);
    clip->setClipRect(QRectF(0, 0, Side, Side));
    clip->appendChildNode(drawing);
    return clip;
}

}  // namespace

DrawnAhead::DrawnAhead(QQuickItem& parent) : QQuickItem(&parent) {
    setFlag(ItemHasContents);
    // Beyond the window's top left corner, where nothing that is drawn shows.
    setPosition(QPointF(-4 * Side, -4 * Side));
    setSize(QSizeF(Side, Side));
}

bool DrawnAhead::HasWork() const {
    return _drawn <= int(Drawings.size());
}

void DrawnAhead::DrawNext() {
    ++_drawn;
    update();
}

QSGNode* DrawnAhead::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    delete node;
    if (_drawn == 0 || _drawn > int(Drawings.size())) return nullptr;
    const auto [way, clipped] = Drawings.at(_drawn - 1);
    QSGNode* drawn = Drawing(*this, way);
    return clipped ? Clipped(drawn) : drawn;
}

}  // namespace homeroom::widgets
