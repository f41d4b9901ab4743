import QtQuick

// This item is the hole. Everything around it is shaded and takes no taps; inside, taps pass through.
Item {
    id: mask

    property real radius: Math.min(width, height) / 2
    property real shade: 0.5
    readonly property real reach: 6000

    implicitWidth: 220
    implicitHeight: 220

    TapArea {
        anchors { fill: parent; margins: -mask.reach }
        hole: Qt.rect(mask.reach, mask.reach, mask.width, mask.height)
        holeRadius: mask.radius

        Rectangle {
            anchors.fill: parent
            visible: mask.shade > 0
            opacity: mask.shade
            color: "transparent"
            radius: mask.reach + mask.radius
            border { color: Theme.dimmer; width: mask.reach }
        }
    }
}
