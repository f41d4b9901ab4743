import QtQuick
import "../kit"

// An item that is not yet bought is pale, and wears a plus in place of its level.
Tile {
    id: tile

    property string status: "Level 3"
    property bool bought: true
    property bool affordable: false
    property bool premium: false

    objectName: "itemTile"
    width: parent && parent.tileWidth ? parent.tileWidth : implicitWidth
    height: 188
    source: "model:science-desk"
    text: bought ? status : ""
    upgradable: bought && affordable
    tone: selected ? "yellow" : bought ? "lightBlue" : "mist"

    Icon { x: 10; y: 10; visible: tile.premium; size: 48; source: "gem" }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: !tile.bought
        width: 104
        height: 48
        radius: height / 2
        lip: 5
        tone: tile.affordable ? "green" : "grey"

        Icon { anchors.centerIn: parent; size: 38; source: "plus" }
    }
}
