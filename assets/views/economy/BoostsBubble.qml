import QtQuick
import "../kit"

Item {
    id: bubble

    property string multiplierText: "2x"
    property string timerText: "59m"
    property bool active: true
    property bool endless: false

    width: button.width
    height: button.height

    RoundButton {
        id: button

        objectName: "boostsButton"
        tone: bubble.active ? "gold" : "blue"
        icon: "bolt"
        text: !bubble.active ? "" : bubble.endless ? "∞" : bubble.timerText
    }
    Chip { x: -Theme.gap; text: bubble.multiplierText; color: Theme.face("purple") }
}
