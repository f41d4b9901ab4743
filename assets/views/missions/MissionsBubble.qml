import QtQuick
import "../kit"

RoundButton {
    id: button

    property bool canClaim: false

    objectName: "missionsButton"
    tone: "orange"
    icon: "task"
    term: "Missions"

    Badge { visible: button.canClaim }
}
