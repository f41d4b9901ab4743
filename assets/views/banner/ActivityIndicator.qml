import QtQuick
import "../kit"

TapArea {
    property string sortingLayer: "Overlay"

    anchors.fill: parent
    z: 20
    sound: ""

    Rectangle { anchors.fill: parent; color: Theme.dimmer; opacity: Theme.dimmerOpacity }
    Spinner { anchors.centerIn: parent }
}
