import QtQuick
import "../kit"

// A floor or wall covering, with its price below until it is owned.
Item {
    id: covering

    property string picture: "model:floor-oak"
    property bool owned: false
    property bool chosen: false

    objectName: "covering"
    width: 234
    height: owned ? 212 : 315

    Tile {
        objectName: "selectButton"
        height: covering.owned ? covering.height : 203
        selected: covering.owned && covering.chosen
        tone: selected ? "yellow" : covering.owned ? "lightBlue" : "navy"
        // A tap that cannot select still previews.
        disabledSound: sound

        Icon { anchors { fill: parent; margins: Theme.smallGap; bottomMargin: Theme.gap } source: covering.picture }
        Icon {
            anchors { right: parent.right; top: parent.top; margins: 8 }
            visible: !covering.owned || covering.chosen
            size: 56
            source: covering.owned ? "check" : "lock"
        }
    }
    CostButton { objectName: "buyButton"; anchors.bottom: parent.bottom; visible: !covering.owned; width: parent.width; height: 104 }
}
