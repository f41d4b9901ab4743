import QtQuick

// A round progress gauge about an icon. `value` runs from 0 to 1.
Rectangle {
    id: ring

    property real value: 0.5
    property color fillColor: Theme.face("green")
    property alias icon: picture.source
    property real size: 72
    // The arc is repainted only when it has grown by a step.
    readonly property int steps: 60

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.darkGroove
    border { color: Theme.rim; width: size / 14 }

    Icon {
        anchors { fill: parent; margins: ring.size / 10 }
        source: "disc"
        tint: ring.fillColor
        fill: Math.round(ring.value * ring.steps) / ring.steps
    }
    Rectangle {
        anchors { fill: parent; margins: ring.size * 0.22 }
        radius: width / 2
        color: Theme.rim

        Icon {
            id: picture

            anchors { fill: parent; margins: ring.size / 24 }
        }
    }
}
