import QtQuick
import "../kit"

RoundButton {
    // Where the shop opens: a section of config/shop.json, or "Default" for its top.
    property string shopSection: "Default"

    objectName: "shopButton"
    tone: "red"
    icon: "shop"
    term: "HudShop"
}
