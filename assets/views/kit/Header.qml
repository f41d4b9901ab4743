import QtQuick

// The coloured band across the top of a sheet or dialog.
Item {
    id: header

    property string tone: "teal"
    readonly property color color: Qt.darker(Theme.face(tone), 1.08)

    Rectangle {
        width: parent.width
        height: Math.min(parent.height, 2.4 * radius)
        radius: Theme.sheetRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.face(header.tone), 1.12) }
            GradientStop { position: 0.55; color: header.color }
        }
    }
    Rectangle {
        anchors { fill: parent; topMargin: 1.35 * Theme.sheetRadius }
        color: header.color
    }
}
