import QtQuick
import "../kit"

Rectangle {
    property string sortingLayer: "Overlay"

    anchors.fill: parent
    visible: false
    color: Theme.dimmer
}
