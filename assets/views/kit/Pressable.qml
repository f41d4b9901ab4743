import QtQuick
import Homeroom.Widgets

// A button of any shape: its children swell while it is held.
TapArea {
    id: button

    default property alias content: look.data
    readonly property Item container: look
    property real pressedScale: Theme.pressedScale

    SwellItem {
        id: look

        objectName: "look"
        anchors.fill: parent
        swollen: button.pressed && button.interactable
        swollenScale: button.pressedScale
        duration: Theme.pressDuration
    }
}
