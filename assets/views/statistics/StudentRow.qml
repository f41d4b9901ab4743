import QtQuick
import QtQuick.Layouts
import "../kit"

Card {
    implicitHeight: 92
    radius: Theme.smallRadius
    lip: 6

    // The figure's head and shoulders.
    Rectangle {
        x: 8
        y: 5
        width: 84
        height: 76
        radius: Theme.smallRadius - 6
        color: Theme.face("lightBlue")
        clip: true

        Icon { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; y: -4; size: 130; source: "model:student-female-1" }
    }
    Label {
        objectName: "labelText"
        anchors.verticalCenter: parent.verticalCenter
        x: 106
        role: "stat"
        maximumWidth: cells.x - x - Theme.smallGap
        text: "Amelia Fairweather"
    }
    RowLayout {
        id: cells
        objectName: "cells"
        anchors { right: parent.right; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
        width: 624
        spacing: 6

        Samples { copies: 7; StatCell {} }
    }
}
