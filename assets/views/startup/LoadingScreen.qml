import QtQuick
import "../kit"

TitleScreen {
    property string sortingLayer: "Overlay"

    z: 100

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 }
        spacing: Theme.gap

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        ToneLabel { term: "Loading"; role: "title"; tone: "green" }
    }
}
