import QtQuick

// A speech bubble. The tip of its tail, at the middle of its bottom edge, is what lands on a point it follows.
Item {
    id: bubble

    default property alias content: body.data
    readonly property Item container: body
    property alias source: picture.source
    property color color: Theme.lightInk
    readonly property real tail: 14

    implicitWidth: 70
    implicitHeight: 66 + tail
    transformOrigin: Item.Bottom

    Rectangle {
        y: 6
        width: body.width
        height: body.height
        radius: body.radius
        color: Theme.shadow
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: body.bottom; verticalCenterOffset: -2 }
        width: 22
        height: 22
        radius: 4
        rotation: 45
        color: bubble.color
    }
    Rectangle {
        id: body

        anchors { fill: parent; bottomMargin: bubble.tail }
        radius: Theme.smallRadius
        color: bubble.color

        Icon {
            id: picture

            anchors { fill: parent; margins: parent.height / 10 }
        }
    }
}
