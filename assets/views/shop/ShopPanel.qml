import QtQuick
import "../kit"

Sheet {
    id: panel

    property bool offline: false

    term: "ShopTitle"
    icon: "shop"
    tone: "red"
    sheetHeight: tallest

    Card {
        id: notice

        y: awning.y + awning.height + Theme.gap
        visible: panel.offline
        height: 190

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 130; source: "cloud_off" }
        Column {
            x: 200
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.margin

            Label { objectName: "noInternetText"; width: parent.width; role: "heading"; term: "ShopNoInternet" }
            Label { width: parent.width; role: "body"; color: Theme.softInk; term: "ShopOfflineHint" }
        }
    }
    ScrollList {
        objectName: "sections"
        anchors { fill: parent; topMargin: notice.y + (panel.offline ? notice.height + Theme.gap : -Theme.smallGap) }

        Samples {
            ShopSection {
                text: "Special Offers"

                LargeShopItem {}
                LargeShopItem { owned: true }
            }
        }
        Samples {
            ShopSection {
                text: "Gems"
                isGrid: true

                GemsShopItem {}
                GemsShopItem {}
                InstantCashShopItem {}
            }
        }
    }
    Awning { id: awning; x: -Theme.margin; y: -28; width: Theme.screenWidth; tone: panel.tone }
}
