import QtQuick
import "../kit"

Item {
    id: effect

    property string sortingLayer: "System"
    property bool recordMode: false
    property real scaleFactor: 5

    Rectangle {
        objectName: "clickRing"
        anchors.centerIn: parent
        visible: false
        width: 120 / effect.scaleFactor
        height: width
        radius: width / 2
        color: Theme.gloss
        border { color: Theme.lightInk; width: 2 }
        opacity: 1 - 0.8 * (scale - 1) / (effect.scaleFactor - 1)
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: effect.recordMode
        source: "hand"
        size: 128
    }
}
