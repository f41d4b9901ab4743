import QtQuick

Item {
    property string sortingLayer: "Overlay"

    anchors.fill: parent

    CurrencyShower { objectName: "coins"; icon: "coin" }
    CurrencyShower { objectName: "gems"; icon: "gem" }
}
