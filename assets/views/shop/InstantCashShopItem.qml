import QtQuick
import "../kit"

CurrencyShopItem {
    source: "coins_2"

    Button { objectName: "buyButton"; anchors.fill: parent; tone: "orange"; role: "counter"; text: "30" }
}
