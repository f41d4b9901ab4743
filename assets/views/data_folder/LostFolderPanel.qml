import QtQuick
import "../kit"

// Over everything, until the player quits: another game holds the data folder, and nothing of this one is saved.
Dialog {
    id: panel

    sortingLayer: "System"
    term: "DataFolderTitle"
    tone: "red"
    closable: false
    alone: true

    Icon { source: "warning"; size: 180 }
    ScrollList {
        objectName: "lostList"
        width: panel.pageWidth
        height: Math.min(lostText.height, 860)
        scrollable: range > 0

        Paragraph { id: lostText; objectName: "lostText" }
    }
    Button { objectName: "quitButton"; term: "DataFolderQuit"; icon: "close"; tone: "blue"; width: 640 }
}
