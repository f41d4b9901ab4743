import QtQuick
import "../kit"

Sheet {
    id: panel

    property string description: "Choose walls and a floor for your new classroom!"

    component Heading: Chip { width: 492; height: 64; role: "tab"; color: Theme.lip(panel.tone) }

    title: "Science Classroom"
    icon: "flask"
    dimmed: false
    sheetHeight: 1060
    subtitle: ToneLabel { maximumWidth: 712; tone: panel.tone; text: panel.description }

    Heading { id: floorsHeading; term: "Floor" }
    Heading { id: wallsHeading; anchors.right: parent.right; term: "Wall" }
    ScrollList {
        id: floors

        objectName: "floors"
        anchors { left: parent.left; top: floorsHeading.bottom; bottom: okButton.top; topMargin: Theme.gap; bottomMargin: Theme.gap }
        width: floorsHeading.width
        columns: 2
        spacing: 16

        Samples { copies: 2; DecorationTile { owned: true } }
        Samples { copies: 4; DecorationTile {} }
    }
    ScrollList {
        objectName: "walls"
        anchors { right: parent.right; top: floors.top; bottom: floors.bottom }
        width: wallsHeading.width
        columns: 2
        spacing: floors.spacing
    }
    Button {
        id: okButton

        objectName: "okButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 520
        height: 120
        term: "DecorationDone"
    }
}
