import QtQuick
import "../kit"

Item {
    width: amount.width
    height: amount.height
    opacity: 0
    visible: opacity > 0

    Row {
        id: amount

        objectName: "amount"
        spacing: Theme.smallGap

        Label { objectName: "cashText"; role: "title"; outlined: true; text: "50" }
        Chip {
            objectName: "multiplierText"
            anchors.verticalCenter: parent.verticalCenter
            role: "label"
            text: "x2"
            color: Theme.face("purple")
        }
    }
}
