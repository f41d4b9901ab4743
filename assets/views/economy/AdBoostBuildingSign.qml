import QtQuick
import "../kit"

Item {
    id: sign

    property alias text: pill.text
    property bool active: false

    width: 250
    height: 76
    // A button in the world stands over the world's labels, such as the cooks' timers.
    z: 1
    transformOrigin: Item.Bottom

    ClearOfHud {
        width: sign.width
        height: sign.height
        // The pill's icon stands out at its left end.
        box: Qt.rect(-22, -8, sign.width + 22, sign.height + 16)

        Pressable {
            objectName: "boostBuildingButton"
            anchors.fill: parent

            Pill {
                id: pill

                anchors.fill: parent
                tone: sign.active ? "yellow" : "cream"
                icon: sign.active ? "rocket" : "video"
                role: "label"
                text: "Boost"
            }
            Badge { visible: !sign.active }
        }
    }
}
