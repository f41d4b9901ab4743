import QtQuick
import "../kit"

RoundButton {
    id: bubble

    property string source: "gift"

    size: 120
    tone: "yellow"
    term: "HudOffer"

    Wiggle {
        anchors { fill: parent; margins: 6; bottomMargin: 22 }
        repeatDelay: 6000

        Icon { anchors.fill: parent; source: bubble.source }
    }
}
