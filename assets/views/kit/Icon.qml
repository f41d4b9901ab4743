import QtQuick
import Homeroom.Widgets

// `source` is the name of a file in assets/icons, or "model:NAME" for a picture of a 3D model.
PictureItem {
    id: icon

    property real size: 64

    implicitWidth: size
    implicitHeight: size
    glow: Theme.unlitGlow

    NumberAnimation on shineAt {
        running: icon.shine > 0 && icon.visible
        from: -0.6
        to: 1.6
        duration: 1600
        loops: Animation.Infinite
    }
}
