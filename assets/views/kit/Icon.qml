import QtQuick
import Homeroom.Widgets

// `source` is the name of a file in assets/icons, or "model:NAME" for a picture of a 3D model.
PictureItem {
    property real size: 64

    implicitWidth: size
    implicitHeight: size
    glow: Theme.unlitGlow
}
