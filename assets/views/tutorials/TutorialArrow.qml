import QtQuick
import "../kit"

// This item lies on the target. The arrow hops on its upper edge, or beneath it where the screen ends above.
Item {
    id: arrow

    property bool blocking: true
    property bool inWorld: false
    property bool fromBelow: false
    readonly property real headroom: 240

    width: 200
    height: 200

    // The light is wider than the hole, so that a tap beside a button reaches nothing.
    HoleMask {
        id: spotlight
        anchors { fill: parent; margins: arrow.inWorld ? -50 : -18 }
        visible: arrow.blocking
        enabled: false
        radius: Math.abs(width - height) < Theme.gap ? height / 2 : Math.min(height / 2, Theme.cardRadius + 8)
        NumberAnimation on shade { running: spotlight.visible; from: 0; to: 0.28; duration: 250 }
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
        rotation: arrow.fromBelow ? 180 : 0

        Item {
            objectName: "animationTarget"
            y: arrow.inWorld ? 0 : 16 - arrow.height / 2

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
