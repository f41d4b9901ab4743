import QtQuick

// A button of any shape: its children swell while it is held.
TapArea {
    id: button

    default property alias content: look.data
    readonly property Item container: look
    property real pressedScale: Theme.pressedScale

    Item {
        id: look

        anchors.fill: parent
        scale: button.pressed && button.interactable ? button.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }
    }
}
