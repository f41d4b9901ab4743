import QtQuick
import "../kit"

Dialog {
    id: popup

    term: "IdleCashDoubled"
    tone: "purple"
    spacing: Theme.gap

    Showcase { source: "coins_4"; size: 300 }
    Paragraph { objectName: "descriptionText"; text: "Your earnings were multiplied by 2!" }
    Card {
        width: popup.pageWidth
        height: 170

        Label {
            objectName: "beforeText"
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: 280
            role: "counter"
            centered: true
            color: Theme.softInk
            text: "5.14K"
        }
        Icon { anchors.verticalCenter: parent.verticalCenter; x: 316; source: "go" }
        Well {
            anchors { fill: parent; margins: Theme.gap; leftMargin: 410 }
            color: Theme.gainGround

            Label {
                objectName: "afterText"
                anchors { fill: parent; margins: Theme.smallGap }
                role: "title"
                centered: true
                color: Theme.gain
                text: "10.3K"
            }
        }
    }
    Column { objectName: "consecutiveAdSlot" }
    Button { objectName: "collectDoubledCashButton"; width: 480; term: "Collect" }
}
