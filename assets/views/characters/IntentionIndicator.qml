import QtQuick
import "../kit"

Bubble {
    source: "book"
    // A whole class shows its bubbles at once, and has to stay visible behind them.
    scale: 0.8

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
