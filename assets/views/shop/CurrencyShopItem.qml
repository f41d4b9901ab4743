import QtQuick
import "../kit"

// An amount over its picture. A child goes across its foot: the button.
ShopCard {
    id: card

    property string source: "gems_3"
    property string amount: "480"
    default property alias button: foot.data

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 460

    content: [
        Rectangle { anchors.centerIn: picture; width: 256; height: width; radius: width / 2; color: Theme.gloss },
        Rectangle { anchors.centerIn: picture; width: 196; height: width; radius: width / 2; color: Theme.gloss },
        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 88; size: 220; source: card.source },
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.smallGap
            maximumWidth: parent.width - Theme.gap
            role: "price"
            outlined: true
            outline: Qt.darker(card.frameBottomColor, 1.6)
            text: card.amount
        },
        Item {
            id: foot

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
            height: 104
        }
    ]
}
