import QtQuick
import "../kit"

Card {
    id: card

    property bool isActive: false
    property bool isUnlocked: true
    property bool hasReputation: true
    property bool canPrestige: true
    property int prestigeLevel: 2
    readonly property real column: 440
    readonly property real buttonWidth: (width - 3 * Theme.gap) / 2

    objectName: "schoolCard"
    height: 580
    rim: isActive ? 6 : 0
    rimColor: Theme.face("gold")

    Portrait {
        objectName: "thumbnail"
        x: Theme.gap
        y: Theme.gap
        width: card.column - 2 * Theme.gap
        height: 348
        tone: card.isUnlocked ? "teal" : "grey"
        source: "model:town-school"

        Icon { visible: !card.isUnlocked; x: Theme.smallGap; y: Theme.smallGap; size: 88; source: "lock" }
    }
    Label { objectName: "nameText"; x: card.column; y: Theme.gap; maximumWidth: card.width - x - Theme.gap; role: "heading"; text: "Maple Grove School" }
    Paragraph {
        objectName: "descriptionText"
        x: card.column
        y: 92
        width: card.width - x - Theme.gap
        height: 124
        role: "stat"
        centered: false
        color: Theme.softInk
        text: "A friendly red-brick school in a leafy little town."
    }
    PrestigeStars { x: card.column; y: 222; size: 64; level: card.prestigeLevel }
    Well {
        visible: card.hasReputation
        x: card.column
        y: 306
        width: card.width - x - Theme.gap

        Label { id: reputationCaption; anchors.verticalCenter: parent.verticalCenter; x: Theme.gap; term: "ExamReputation" }
        Label {
            objectName: "reputationText"
            anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: Theme.gap }
            maximumWidth: parent.width - reputationCaption.width - 3 * Theme.gap
            role: "tab"
            text: "128"
        }
    }
    Button {
        objectName: "prestigeButton"
        visible: card.isUnlocked
        x: Theme.gap
        y: 396
        width: card.buttonWidth
        height: 150
        tone: card.canPrestige ? "purple" : "mist"
        icon: "crown"
        text: "Prestige\n420"
    }
    Button {
        id: goButton

        objectName: "goToSchoolButton"
        visible: !card.isActive
        x: card.width - width - Theme.gap
        y: 396
        width: card.isUnlocked ? card.buttonWidth : card.width - 2 * Theme.gap
        height: 150
        tone: card.isUnlocked ? "blue" : "gold"
        icon: card.isUnlocked ? "bus" : "unlocked"
        text: "Go"
    }
    Well {
        visible: card.isActive
        anchors.fill: goButton
        color: Theme.gainGround

        Row {
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Icon { anchors.verticalCenter: parent.verticalCenter; source: "check" }
            Label { anchors.verticalCenter: parent.verticalCenter; term: "YouAreHere"; role: "tab"; color: Theme.gain; maximumWidth: 340 }
        }
    }
}
