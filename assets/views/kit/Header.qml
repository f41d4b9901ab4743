import QtQuick

// The coloured band across the top of a sheet or dialog.
Rectangle {
    id: header

    property string tone: "teal"

    implicitHeight: 140
    radius: Theme.sheetRadius
    color: Qt.darker(Theme.face(tone), 1.04)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.tint(Theme.face(header.tone), Theme.faintGloss) }
        GradientStop { position: 1 - header.radius / header.height; color: header.color }
    }

    Rectangle {
        anchors { bottom: parent.bottom; bottomMargin: -2 }
        width: parent.width
        height: header.radius
        color: header.color
    }
}
