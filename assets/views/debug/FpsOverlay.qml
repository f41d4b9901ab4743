import QtQuick
import "../kit"

SafeArea {
    property string sortingLayer: "System"

    Label {
        objectName: "fpsText"
        x: parent.height / 100
        y: x
        size: parent.height / 50
        color: Theme.debugInk
        text: "60 | AVG: 60 | MIN: 58 | MAX: 61"
    }
}
