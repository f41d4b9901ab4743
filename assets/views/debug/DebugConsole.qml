import QtQuick
import "../kit"

Sheet {
    objectName: "debugConsole"
    sortingLayer: "System"
    title: "Debug console"
    icon: "bug"
    tone: "grey"
    sheetHeight: tallest
    modal: false

    Flow { id: categories; objectName: "categories"; width: parent.width; spacing: 8; Samples { copies: 16; CheatCategory {} } }
    ScrollList {
        objectName: "options"
        anchors { fill: parent; topMargin: categories.height + Theme.gap }
        spacing: 6

        Samples { copies: 5; CheatOption {} }
    }
}
