import QtQuick
import "../kit"

Bubble {
    source: "book"

    Rectangle {
        objectName: "arrowGroup"
        x: parent.width - 20
        y: -12
        width: 34
        height: 34
        radius: width / 2
        color: Theme.lightInk

        Icon {
            objectName: "arrow"
            anchors.centerIn: parent
            size: 28
            source: "up_white"
        }
    }
}
