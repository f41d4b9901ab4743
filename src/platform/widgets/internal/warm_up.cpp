#include "platform/widgets/internal/warm_up.h"

#include <QQmlComponent>

#include "platform/base/error_log.h"

namespace homeroom::widgets {
namespace {

constexpr int SettlingFrames = 10;

// Each child draws the same shapes in another way: plain, scaled, faded, and the same three inside a clip. The shapes
// lie on one another in the corner of the screen, all but transparent, in pairs and alone, since the scene graph draws
// neighbours that match in one batch, which has pipelines of its own.
constexpr const char* Shapes = R"(
import QtQuick
import Homeroom.Widgets

Item {
    component Round: Rectangle { width: 4; height: 4; radius: 2; antialiasing: true; color: "#01000000" }
    component Shaded: Rectangle {
        width: 4
        height: 4
        gradient: Gradient { GradientStop { position: 0; color: "#01000000" } GradientStop { position: 1; color: "#02000000" } }
    }
    component Picture: PictureItem { width: 4; height: 4; source: "lock"; tint: "#01ffffff" }
    component Group: Item {
        width: 4
        height: 4
        visible: false
        Round {} Round {} Shaded {} Shaded {} Picture {} Picture {} Round {} Shaded {} Picture {}
    }
    component Clip: Item { width: 4; height: 4; clip: true; visible: false }

    Group {}
    Group { scale: 0.9 }
    Group { opacity: 0.5 }
    Clip { Group { visible: true } }
    Clip { Group { visible: true; scale: 0.9 } }
    Clip { Group { visible: true; opacity: 0.5 } }
}
)";

}  // namespace

WarmUp::WarmUp(QQmlEngine& engine, QQuickItem& layer) {
    QQmlComponent component(&engine);
    component.setData(Shapes, QUrl());
    _shapes.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!_shapes) {
        error_log::Write(fmt::format("The shapes to warm up with could not be made. {}",
                                     component.errorString().trimmed().toStdString()));
        return;
    }
    _shapes->setParentItem(&layer);
    _waiting = _shapes->childItems();
}

void WarmUp::Step() {
    if (!_waiting.empty()) {
        _waiting.takeFirst()->setVisible(true);
    } else if (++_settling > SettlingFrames) {
        _shapes.reset();
    }
}

}  // namespace homeroom::widgets
