import QtQuick
import "../kit"

// The HUD's clock, with the running period below the time.
Pressable {
    id: widget

    property bool showsPeriod: true

    objectName: "scheduleButton"
    width: 348
    height: 84

    Pill {
        anchors.fill: parent
        tone: "navy"
        icon: "clock"

        Label {
            objectName: "clockText"
            x: 88
            y: (widget.showsPeriod ? 23 : 38) - height / 2
            role: "tab"
            color: Theme.lightInk
            text: "10:25 AM"

            Behavior on y { NumberAnimation { duration: Theme.slideDuration } }
        }
        Label {
            objectName: "periodText"
            visible: widget.showsPeriod
            x: 88
            y: 56 - height / 2
            role: "small"
            color: Theme.face("lightBlue")
            maximumWidth: widget.width - x - Theme.gap
            text: "1st lesson"
        }
    }
}
