import QtQuick
import "../kit"

Item {
    id: panel

    property string sortingLayer: "Panels"
    property string source: "gems_3"
    property string name: "480"
    property color glowColor: Theme.face("purple")

    anchors.fill: parent

    Backdrop {}
    DialogRoom { target: root; span: 840 }
    Card {
        id: root

        objectName: "panelRoot"
        width: 840
        height: 1080
        tone: "cream"
        color: Theme.sheet
        radius: Theme.sheetRadius
        lip: 14

        TapArea { anchors.fill: parent }
        Header { id: header; width: parent.width; tone: "orange" }
        ToneLabel { anchors.fill: header; role: "title"; centered: true; tone: header.tone; term: "ShopThankYou" }
        Sunburst { anchors.centerIn: picture; size: 640; color: panel.glowColor }
        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 260; size: 400; source: panel.source }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 760
            width: parent.width - 2 * Theme.margin
            height: 110
            role: "banner"
            centered: true
            text: panel.name
        }
        Button { objectName: "closeButton"; anchors.horizontalCenter: parent.horizontalCenter; y: 896; term: "Awesome" }
    }
}
