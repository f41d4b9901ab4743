import QtQuick
import Homeroom.Widgets

// Slowly turning rays behind something to celebrate.
SunburstItem {
    id: burst

    color: Theme.highlight
    midColor: Qt.alpha(Theme.lit(color), 0.55)
    fadeColor: Qt.alpha(Theme.lightInk, 0)
    implicitWidth: size
    implicitHeight: size

    NumberAnimation on rotation {
        running: burst.visible
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}
