import QtQuick
import "../kit"

// A title over the current mission, or over `finishedTerm` once there is nothing left to do.
Card {
    id: card

    property string icon: "task"
    property string accent: "orange"
    property bool finished: false
    property string finishedTerm: "AllMissionsComplete"
    readonly property real textX: 164

    height: finished ? 172 : 270
    rim: mission.visible && mission.canClaim ? 6 : 0
    rimColor: Theme.face("green")

    Portrait { x: 20; y: 20; size: 124; tone: card.accent; source: card.icon }
    Label {
        objectName: "title"
        x: card.textX
        y: 14
        width: 640
        height: 52
        role: "tab"
        color: Theme.deep(card.accent)
        text: "Treasurer"
    }
    Item {
        id: mission

        property bool canClaim: false

        objectName: "mission"
        anchors.fill: parent
        visible: !card.finished

        Paragraph {
            objectName: "description"
            x: card.textX
            y: 68
            width: rewards.x - x - Theme.smallGap
            height: 90
            role: "label"
            centered: false
            text: "Upgrade Reading Desks in the Literature Classroom to level 3"
        }
        Bar {
            objectName: "progressBar"
            visible: !mission.canClaim
            x: 20
            y: 182
            width: rewards.x - x - Theme.gap
            height: 52
            fillColor: Theme.face(card.accent)
            text: "1/2"
        }
        Button {
            objectName: "claimButton"
            visible: mission.canClaim
            x: 20
            y: 164
            width: rewards.x - x - Theme.gap
            height: 84
            term: "Claim"
        }
        Row {
            id: rewards

            anchors { right: parent.right; rightMargin: 20 }
            y: 80
            spacing: Theme.smallGap

            MissionReward { objectName: "firstReward" }
            MissionReward { objectName: "secondReward"; source: "coins_2" }
        }
    }
    Item {
        anchors.fill: parent
        visible: card.finished

        Label { x: card.textX; y: 80; width: 680; role: "body"; color: Theme.gain; term: card.finishedTerm }
        Icon { x: card.width - size - Theme.margin; y: 30; size: 104; source: "check" }
    }
}
