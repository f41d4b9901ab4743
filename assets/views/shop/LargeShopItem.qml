import QtQuick
import "../kit"

ShopCard {
    id: card

    property string source: "offer_starter"
    property string title: "Starter Pack"
    property string banner: "Save 45%"
    property string description: "No more adverts\n+50% income"
    property bool owned: false

    readonly property real pictureSize: Math.min(width * 0.38, expandedHeight - 50)
    readonly property real textX: width * 0.4
    readonly property real expandedHeight: Math.max(352, contents.y + contents.height + 168)
    readonly property color deepColor: Qt.darker(bottomColor, 1.9)

    width: parent?.width || Theme.contentWidth
    height: owned ? expandedHeight / 4 : expandedHeight
    brightness: owned ? 0.5 : 1

    Item {
        anchors.fill: parent
        visible: !card.owned

        Sunburst { anchors.centerIn: picture; size: card.pictureSize * 1.1; color: Theme.lit(Theme.highlight) }
        Icon {
            id: picture

            x: (card.textX - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            size: card.pictureSize * 0.9
            source: card.source
        }
        Ribbon { x: -Theme.smallGap; y: -8; text: card.banner }
        Label {
            x: card.textX
            y: 14
            width: contents.width
            height: 72
            role: "title"
            outlined: true
            outline: card.deepColor
            text: card.title
        }
        Well {
            id: contents

            x: card.textX
            y: 96
            width: parent.width - x - Theme.gap
            height: list.height + Theme.margin
            color: Theme.face("cream")

            Paragraph {
                id: list

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                role: "tab"
                centered: false
                text: card.description
            }
        }
        PurchaseButton {
            id: button

            objectName: "buyButton"
            anchors { horizontalCenter: contents.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            width: contents.width
            height: 112
            pressedScale: 1.04
        }
        Label {
            anchors.fill: button
            visible: !button.visible
            role: "tab"
            centered: true
            outlined: true
            outline: card.deepColor
            term: "ShopNotAvailable"
        }
    }
    Item {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        visible: card.owned

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.smallGap

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 60; source: card.source }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                maximumWidth: card.width * 0.42
                role: "tab"
                color: Theme.lightInk
                text: card.title
            }
            Chip { anchors.verticalCenter: parent.verticalCenter; color: Theme.gloss; text: card.banner }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.smallGap

            Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.lightInk; term: "ShopOwned" }
            Icon { size: 52; source: "check" }
        }
    }
}
