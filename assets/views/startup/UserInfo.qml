import QtQuick
import "../kit"

// The build and the player's identity, at the foot of the loading screen.
Item {
    property string sortingLayer: "Overlay"

    anchors.fill: parent
    z: 101

    Label {
        objectName: "userInfoText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        role: "small"
        maximumWidth: parent.width - 2 * Theme.margin
    }
}
