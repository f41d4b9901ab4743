import QtQuick

Item {
    id: spinner

    property color color: Theme.lightInk
    property real size: 140
    readonly property int dots: 8

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: spinner.dots

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / spinner.dots

            x: spinner.size * (0.5 + 0.4 * Math.cos(angle)) - radius
            y: spinner.size * (0.5 + 0.4 * Math.sin(angle)) - radius
            width: spinner.size * (0.1 + 0.12 * index / spinner.dots)
            height: width
            radius: width / 2
            color: spinner.color
        }
    }
    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
