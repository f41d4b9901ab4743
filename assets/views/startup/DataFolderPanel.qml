import QtQuick
import "../kit"

Dialog {
    sortingLayer: "System"
    term: "DataFolderTitle"
    tone: "red"
    closable: false

    Icon { source: "warning"; size: 180 }
    Paragraph { objectName: "problemText"; term: "DataFolderCannotBeUsed" }
    Button { objectName: "quitButton"; term: "DataFolderQuit"; icon: "close"; tone: "blue"; width: 560 }
}
