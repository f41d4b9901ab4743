import QtQuick
import Homeroom.Widgets

// A speech bubble. The tip of its tail, at the middle of its bottom edge, is what lands on a point it follows.
BubbleItem {
    id: bubble

    default property alias content: body.data
    readonly property Item container: body
    property alias source: picture.source

    implicitWidth: 70
    implicitHeight: 66 + tail
    transformOrigin: Item.Bottom
    color: Theme.lightInk
    shadowColor: Theme.shadow
    radius: Theme.smallRadius
    tail: 14

    Item {
        id: body

        width: bubble.width
        height: bubble.height - bubble.tail

        Icon {
            id: picture

            anchors { fill: parent; margins: parent.height / 10 }
        }
    }
}
