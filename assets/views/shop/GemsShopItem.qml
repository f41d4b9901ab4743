import QtQuick
import "../kit"

CurrencyShopItem {
    bottomColor: Theme.lit(Theme.face("blue"))
    frameBottomColor: Theme.lip("blue")

    PurchaseButton { objectName: "buyButton"; anchors.fill: parent }
}
