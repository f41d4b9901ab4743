import QtQuick
import "../kit"

RoundButton {
    objectName: "shopButton"
    tone: "red"
    icon: "shop"
    term: "HudShop"
}
