import QtQuick
import "../kit"

Card {
    width: 824
    height: 540

    Portrait { x: Theme.margin; y: Theme.margin; size: 170; tone: "gold"; source: "school" }
    Chip { objectName: "versionText"; x: 230; y: 52; color: Theme.lip("teal"); text: "Version 1.0.0" }
    Label { objectName: "headerText"; x: 230; y: 112; width: parent.width - x - Theme.margin; role: "title"; text: "News" }
    Paragraph {
        objectName: "linesText"
        anchors { fill: parent; margins: Theme.margin; topMargin: 214 }
        centered: false
        text: "- Something new"
    }
}
