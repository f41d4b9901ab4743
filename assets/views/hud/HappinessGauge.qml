import QtQuick
import "../kit"

Item {
    implicitWidth: 372
    implicitHeight: 84

    Pressable {
        objectName: "happinessButton"
        anchors.fill: parent

        Pill {
            objectName: "gauge"
            anchors.fill: parent
            tone: "navy"
            icon: bar.value < 0.4 ? "frown" : bar.value < 0.6 ? "neutral" : "smile"

            Bar {
                id: bar
                objectName: "bar"
                anchors.verticalCenter: parent.verticalCenter
                x: 86
                width: 160
                height: 38
                value: 0.86
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                Label { objectName: "valueText"; role: "tab"; color: Theme.lightInk; text: "86" }
                Label { role: "tab"; color: Theme.lightInk; text: "%" }
            }
        }
    }
    Item {
        objectName: "tooltip"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.smallGap }
        width: 320
        height: 164
        transformOrigin: Item.Top

        Bubble { anchors.fill: parent; rotation: 180; transformOrigin: Item.Center }
        Paragraph {
            objectName: "happinessText"
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            width: parent.width - Theme.margin
            role: "label"
            text: "<size=+15>20%</size>\nStudy bonus"
        }
    }
}
