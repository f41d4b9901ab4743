import QtQuick
import "../kit"

// Over everything, until the player has read it: the data folder's lock keeps no other machine out.
Dialog {
    id: panel

    sortingLayer: "System"
    term: "DataFolderTitle"
    tone: "red"
    closable: false

    Icon { source: "warning"; size: 180 }
    ScrollList {
        objectName: "unguardedList"
        width: panel.pageWidth
        height: Math.min(unguardedText.height, 860)
        scrollable: range > 0

        Paragraph { id: unguardedText; objectName: "unguardedText" }
    }
    Button { objectName: "unguardedPlayOnButton"; term: "DataFolderUnguardedPlayOn"; icon: "go"; width: 640 }
}
