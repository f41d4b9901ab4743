import QtQuick
import "../kit"

// Drawn over everything, and beneath what the HUD draws over the panels: the card slides down out of the HUD's foot and
// is cut off above it, never by what it passes.
SafeArea {
    property string sortingLayer: "Overlay"

    DialogRoom { id: room; span: 900; gap: 0 }
    Item {
        anchors { fill: parent; topMargin: room.upper }
        clip: true

        // The card starts here, tucked beneath the HUD, and slides down from there.
        Card {
            objectName: "card"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin - 140
            width: 900
            height: 236
            rim: 6
            rimColor: Theme.face("green")
            shadowed: true

            Portrait { x: 24; y: 24; size: 178; tone: "green"; source: "task" }
            Icon { objectName: "checkmark"; x: 118; y: 118; size: 100; source: "check" }
            Label { x: 236; y: 14; width: 640; height: 52; role: "tab"; color: Theme.gain; term: "MissionComplete" }
            Paragraph {
                objectName: "description"
                x: 236
                y: 68
                width: 640
                height: 80
                role: "label"
                centered: false
                text: "Pick up 2 pieces of litter yourself"
            }
            Bar { objectName: "progressBar"; x: 236; y: 158; width: 640; text: "2/2" }
        }
    }
}
