import QtQuick
import "../kit"

Dialog {
    id: panel

    // Where on the bar the cap lies.
    property real capShare: 0.5
    property bool hasOffer: true

    term: "WelcomeBack"
    tone: "teal"
    spacing: Theme.gap

    Card {
        width: panel.pageWidth
        height: 320

        Showcase { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; source: "piggy_bank" }
        Column {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 460
            spacing: Theme.smallGap

            Label { width: parent.width; term: "IdleCashEarned"; role: "tab"; centered: true }
            Well {
                width: parent.width
                height: 140
                color: Theme.gainGround

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.smallGap

                    Icon { anchors.verticalCenter: parent.verticalCenter; source: "coin"; size: 92 }
                    Label { objectName: "cash"; text: "5.14K"; role: "banner"; color: Theme.gain; maximumWidth: 310 }
                }
            }
        }
    }
    Card {
        width: panel.pageWidth
        height: maxTime.y + maxTime.height + Theme.margin

        Icon { x: Theme.margin; y: Theme.gap; source: "moon" }
        Label {
            objectName: "time"
            x: 116
            y: Theme.gap
            width: parent.width - x - Theme.margin
            height: 64
            role: "tab"
            text: "You were away for 3h"
        }
        Bar {
            id: bar

            objectName: "unlimitedTimeBar"
            x: Theme.margin
            y: 108
            width: parent.width - 2 * x
            height: 54
            value: 0.75
            fillColor: Theme.face("grey")

            Bar { objectName: "idleTimeBar"; anchors.fill: parent; color: "transparent" }
            Rectangle {
                id: capMark

                x: bar.inset + (bar.width - 2 * bar.inset) * panel.capShare - width / 2
                y: -8
                visible: panel.capShare < 1
                width: 8
                height: bar.height + 24
                radius: 4
                color: Theme.face("orange")
            }
            Chip {
                objectName: "sliderMaxTime"
                x: Math.min(capMark.x - width / 2, nextMaxTime.x - width - Theme.smallGap)
                y: bar.height + Theme.smallGap
                visible: capMark.visible
                text: "2h"
                color: capMark.color
            }
            Chip { id: nextMaxTime; objectName: "sliderNextMaxTime"; x: bar.width - width; y: bar.height + Theme.smallGap; text: "4h" }
        }
        Paragraph {
            id: maxTime

            objectName: "maxTime"
            x: Theme.margin
            y: 232
            width: parent.width - 2 * x
            role: "stat"
            color: Theme.softInk
            text: "Your school earns for up to 2h while you are away."
        }
    }
    Card {
        visible: panel.hasOffer
        width: panel.pageWidth
        height: 180
        tone: "lightBlue"

        Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 144; source: "offer_idle_3" }
        Paragraph { x: 188; y: Theme.smallGap; width: 360; height: 146; role: "label"; centered: false; term: "IdleTimeOfferText" }
        Button {
            objectName: "viewOfferButton"
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 236
            height: 108
            tone: "orange"
            term: "View"
        }
    }
    Row {
        spacing: Theme.gap

        Button { objectName: "collectIdleCashButton"; width: 320; term: "Collect" }
        VideoButton { objectName: "doubleIdleCashButton"; width: panel.pageWidth - x; term: "CollectX2" }
    }
}
