import QtQuick
import "../kit"

// One day's gift. Children lie beside the picture of a `wide` card.
Pressable {
    id: card

    default property alias details: side.data
    property alias source: picture.source
    property alias dayText: day.text
    property alias description: caption.text
    property bool collected: false
    property bool highlighted: false
    property color borderColor: Theme.outline
    property bool wide: false
    property string tone: "lightBlue"

    implicitWidth: 264
    implicitHeight: 298
    pressedScale: 1.04
    // Fades as one picture, so that the rim does not show through the face.
    layer { enabled: opacity < 1; smooth: true }

    Slab {
        parent: card.container
        anchors { fill: parent; margins: 4 }
        tone: card.highlighted ? "yellow" : card.collected ? "mist" : card.tone
        lip: 10
        rim: card.highlighted ? 8 : 4
        rimColor: card.borderColor

        Sunburst { anchors.centerIn: picture; visible: card.highlighted; size: picture.size + 70; color: Theme.lightInk }
        Icon {
            id: picture
            x: card.wide ? Theme.gap : (parent.width - size) / 2
            y: 60
            size: parent.height - (card.wide ? 74 : 126)
            source: "gift"
            opacity: card.collected ? 0.4 : 1
        }
        Chip {
            id: day
            anchors.horizontalCenter: picture.horizontalCenter
            y: Theme.smallGap
            text: "Day 1"
            color: card.highlighted ? Theme.deep("yellow") : Theme.ink
        }
        Icon { anchors.centerIn: picture; visible: card.collected; size: 112; source: "check" }
        Column {
            id: side
            x: card.wide ? picture.x + picture.width + Theme.gap : Theme.smallGap
            y: card.wide ? (parent.height - height) / 2 : parent.height - height - Theme.smallGap
            width: parent.width - x - (card.wide ? Theme.gap : Theme.smallGap)
            spacing: Theme.smallGap

            Label { id: caption; width: parent.width; centered: true; role: card.wide ? "title" : "tab"; text: "10" }
        }
    }
}
