import QtQuick

// One choice in a grid of four columns: a picture and a chip.
Pressable {
    id: tile

    property alias source: picture.source
    property alias text: chip.text
    property alias term: chip.term
    property bool selected: false
    property bool locked: false
    property bool upgradable: false
    property string tone: selected ? "yellow" : locked ? "mist" : "lightBlue"

    implicitWidth: 234
    implicitHeight: 196
    pressedScale: 1.05

    Slab {
        anchors.fill: parent
        tone: tile.tone
        lip: 10
        rim: tile.selected ? 6 : 0
        rimColor: lipColor

        Icon {
            id: picture

            objectName: "icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: source.startsWith("model:") ? 0 : Theme.gap
            size: tile.height - 48 - 1.6 * y
            opacity: tile.locked ? 0.35 : 1
        }
        Icon {
            anchors.centerIn: picture
            visible: tile.locked
            source: "lock"
            size: 84
        }
        Icon {
            anchors { right: parent.right; top: parent.top; margins: 10 }
            visible: tile.upgradable
            source: "up"
            size: 48
        }
        Chip {
            id: chip

            objectName: "caption"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
            visible: text !== "" || term !== ""
            color: Theme.deep(tile.tone)
            maximumWidth: tile.width - Theme.smallGap
        }
    }
}
