import QtQuick
import "../kit"

Dialog {
    id: panel

    property bool canPlayOn: true

    sortingLayer: "System"
    term: "DataFolderTitle"
    tone: "red"
    closable: false

    Icon { source: "warning"; size: 180 }
    // However long the path, the title and the buttons stay in the window: the text scrolls between them.
    ScrollList {
        objectName: "problemList"
        width: panel.pageWidth
        height: Math.min(problemText.height, 860)
        scrollable: range > 0

        Paragraph { id: problemText; objectName: "problemText"; term: "DataFolderCannotBeUsed" }
    }
    Button { objectName: "playOnButton"; visible: panel.canPlayOn; term: "DataFolderPlayOn"; icon: "go"; width: 640 }
    Button { objectName: "quitButton"; term: "DataFolderQuit"; icon: "close"; tone: "blue"; width: 640 }
}
