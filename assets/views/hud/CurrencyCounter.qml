import QtQuick
import "../kit"

Layered {
    id: currency

    property alias icon: pill.icon
    property alias text: pill.text
    property string multiplier
    property bool gained: true
    readonly property alias fullWidth: pill.fullWidth

    height: 84

    Pill {
        id: pill

        objectName: "counter"
        anchors.fill: parent
        reserved: 76
    }
    RoundButton { objectName: "goToShopButton"; x: parent.width - 68; y: 10; size: 52; tone: "green"; icon: "plus" }
    Chip { x: -Theme.gap; y: 62; visible: text !== ""; text: currency.multiplier; color: Theme.face("purple") }
    Chip {
        objectName: "change"
        x: 84
        y: 72
        opacity: 0
        visible: opacity > 0
        color: Theme.face(currency.gained ? "green" : "red")
    }
}
