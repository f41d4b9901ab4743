import QtQuick
import "../kit"
import "../startup"

// The title over its sky, while the data folder keeps the start waiting.
TitleScreen {
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        width: Theme.contentWidth - 2 * Theme.margin
        spacing: Theme.gap

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        ToneLabel { width: parent.width; term: "DataFolderWaiting"; role: "title"; tone: "green"; centered: true }
        ToneLabel { objectName: "folderText"; width: parent.width; role: "body"; tone: "green"; wrap: true; centered: true }
        ToneLabel { width: parent.width; term: "DataFolderWaitingNote"; role: "body"; tone: "green"; wrap: true; centered: true }
    }
}
