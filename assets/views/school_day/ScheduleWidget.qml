import QtQuick
import "../kit"

// The HUD's clock, with the running period below it.
Item {
    id: widget

    property bool showsPeriod: true

    width: 288
    height: 150

    Pressable {
        objectName: "periodButton"
        visible: widget.showsPeriod
        x: -16
        y: 100
        width: period.width
        height: period.height

        Chip { id: period; objectName: "periodText"; role: "label"; maximumWidth: 380; text: "1st lesson" }
    }
    Pressable {
        objectName: "clockButton"
        width: widget.width
        height: 84

        Pill { objectName: "clockText"; anchors.fill: parent; tone: "navy"; icon: "clock"; role: "tab"; text: "10:25 AM" }
    }
}
