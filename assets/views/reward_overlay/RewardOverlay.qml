import QtQuick
import "../kit"

Item {
    id: overlay

    property string sortingLayer: "Panels"
    property string title: "You received"
    property string topDescription
    property string description: "A reward"
    property string tapToText: "Tap to continue"
    property bool shopLike: false
    property bool isBuilding: false

    function sparkle() { sparkling.restart() }

    anchors.fill: parent

    Backdrop { interactable: false }
    TapArea { objectName: "tapToClose"; anchors.fill: parent; sound: "" }
    DialogRoom { target: root }
    Item {
        id: root

        objectName: "panelRoot"
        width: Theme.contentWidth
        height: 1150

        Sunburst { anchors.centerIn: picture; size: 860; color: overlay.shopLike ? Theme.lit(Theme.face("purple")) : Theme.highlight }
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 860
            height: 156
            radius: Theme.sheetRadius
            tone: overlay.shopLike ? "purple" : "orange"
            shadowed: true

            ToneLabel {
                anchors.centerIn: parent
                maximumWidth: 780
                role: "banner"
                tone: overlay.shopLike ? "purple" : "orange"
                text: overlay.title
            }
        }
        Paragraph { y: 176; role: "counter"; outlined: true; text: overlay.topDescription }
        Item {
            id: picture

            objectName: "rewardImageGroup"
            anchors { centerIn: parent; verticalCenterOffset: -25 }
            width: overlay.isBuilding ? 720 : 480
            height: width

            Icon { objectName: "itemImage"; size: picture.width; source: "gift" }
            Icon { objectName: "lockImage"; anchors.centerIn: parent; visible: false; size: 200; source: "lock" }
        }
        Column { objectName: "customContent"; anchors { centerIn: parent; verticalCenterOffset: -25 } }
        Repeater {
            model: 10

            Icon {
                required property int index
                readonly property real angle: 2 * Math.PI * index / 10

                anchors {
                    centerIn: picture
                    horizontalCenterOffset: Math.cos(angle) * 480 * sparkling.share
                    verticalCenterOffset: Math.sin(angle) * 400 * sparkling.share
                }
                visible: sparkling.running
                opacity: 1 - sparkling.share * sparkling.share
                size: index % 2 ? 110 : 170
                source: "sparkle"
            }
        }
        Paragraph { y: 880; role: overlay.isBuilding ? "counter" : "title"; outlined: true; text: overlay.description }
        Column { objectName: "consecutiveAdContainer"; anchors.horizontalCenter: parent.horizontalCenter; y: 1010; visible: false }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
        role: "tab"
        outlined: true
        text: overlay.tapToText
    }
    NumberAnimation {
        id: sparkling

        property real share: 0

        target: sparkling
        property: "share"
        from: 0
        to: 1
        duration: 700
        easing.type: Easing.OutCubic
    }
}
