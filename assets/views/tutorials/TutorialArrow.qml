import QtQuick
import "../kit"

// This item lies on the target. The arrow hops on the side where it hides no words: by choice on its upper edge, beneath
// it where the screen ends above, or on the left of a wide button, whose label or price the line above it would
// otherwise hide. A target may name the side it would rather have with a property `arrowSide` of its own.
Item {
    id: arrow

    property bool blocking: true
    property bool inWorld: false
    // "above", "below", "left" or "right"
    property string side: "above"
    readonly property real headroom: 240
    readonly property real sideroom: 230

    width: 200
    height: 200

    // The light is wider than the hole, so that a tap beside a button reaches nothing. The shade is deep enough that
    // what it holds plainly cannot be tapped, green buttons too.
    HoleMask {
        id: spotlight
        anchors { fill: parent; margins: arrow.inWorld ? -50 : -18 }
        visible: arrow.blocking
        enabled: false
        radius: Math.abs(width - height) < Theme.gap ? height / 2 : Math.min(height / 2, Theme.cardRadius + 8)
        NumberAnimation on shade { running: spotlight.visible; from: 0; to: 0.6; duration: 250 }
    }
    HoleMask {
        anchors.fill: parent
        visible: arrow.blocking
        radius: arrow.inWorld ? height / 2 : 0
        shade: 0
    }

    Item { objectName: "arrowTip"; anchors.centerIn: parent }

    Item {
        anchors.centerIn: parent
        rotation: arrow.side === "below" ? 180 : arrow.side === "left" ? -90 : arrow.side === "right" ? 90 : 0

        Item {
            objectName: "animationTarget"
            y: arrow.inWorld ? 0 : 16 - (arrow.side === "left" || arrow.side === "right" ? arrow.width : arrow.height) / 2

            Icon {
                objectName: "arrowImage"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                transformOrigin: Item.Bottom
                size: 200
                source: "pointer"
            }
        }
    }
}
