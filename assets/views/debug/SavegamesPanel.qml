import QtQuick
import "../kit"

Dialog {
    title: "Savegames"

    Paragraph { text: "Loading replaces the running game. An empty quick save loads a new one. F1 opens the console." }
    Column { objectName: "entries"; width: parent.width; spacing: Theme.smallGap; Samples { copies: 3; SavegameEntry {} } }
    Row {
        spacing: Theme.gap

        Button { objectName: "quickSaveButton"; text: "Quick save" }
        Button { objectName: "quickLoadButton"; tone: "orange"; text: "Quick load" }
    }
}
