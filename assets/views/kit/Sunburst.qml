import QtQuick

// Slowly turning rays behind something to celebrate.
Item {
    id: burst

    property real size: 800
    property color color: Theme.highlight
    readonly property int rays: 12

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: burst.rays

        Rectangle {
            required property int index

            x: (burst.size - width) / 2
            y: index % 2 * burst.size * 0.07
            width: burst.size * 0.1
            height: burst.size / 2 - y
            radius: width / 2
            transformOrigin: Item.Bottom
            rotation: 360 * index / burst.rays
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.lightInk, 0) }
                GradientStop { position: 0.4; color: Qt.alpha(Theme.lit(burst.color), 0.55) }
                GradientStop { position: 1; color: burst.color }
            }
        }
    }
    NumberAnimation on rotation {
        running: burst.visible
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}
