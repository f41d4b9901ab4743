import QtQuick
import "../kit"

Dialog {
    id: panel

    property bool canPlayOn: true
    // Another game holds the folder, and the start waits until it lets go.
    property bool waiting: false

    sortingLayer: "System"
    term: "DataFolderTitle"
    tone: "red"
    closable: false

    Icon { source: panel.waiting ? "hourglass" : "warning"; size: 180 }
    // However long the path, the title and the buttons stay in the window: the text scrolls between them.
    ScrollList {
        objectName: "problemList"
        width: panel.pageWidth
        height: Math.min(problemText.height, panel.waiting ? 560 : 860)
        scrollable: range > 0

        Paragraph { id: problemText; objectName: "problemText"; term: "DataFolderCannotBeUsed" }
    }
    Well {
        visible: panel.waiting
        width: panel.pageWidth
        height: waitText.height + 2 * Theme.gap

        Paragraph {
            id: waitText

            objectName: "waitText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
        }
    }
    Button { objectName: "playOnButton"; visible: panel.canPlayOn; term: "DataFolderPlayOn"; icon: "go"; width: 640 }
    Button { objectName: "quitButton"; term: "DataFolderQuit"; icon: "close"; tone: "blue"; width: 640 }
}
