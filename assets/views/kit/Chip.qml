import QtQuick

// A short text on a rounded ground that grows with it: a level, a count, a timer.
Rectangle {
    id: chip

    property alias text: caption.text
    property alias term: caption.term
    property alias role: caption.role
    property alias textColor: caption.color
    property real maximumWidth: Infinity

    implicitWidth: caption.width + implicitHeight
    implicitHeight: caption.size * 1.5
    radius: height / 2
    color: Theme.ink

    Label {
        id: caption

        anchors.centerIn: parent
        role: "small"
        color: Theme.lightInk
        maximumWidth: chip.maximumWidth - chip.implicitHeight
    }
}
