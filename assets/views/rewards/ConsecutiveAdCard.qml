import QtQuick
import "../kit"

// The day's ladder of adverts, at its next tier.
Card {
    id: card

    property bool allClaimed: false

    width: 824
    height: 220

    TapArea { anchors.fill: parent }
    Portrait {
        id: picture
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: 162
        tone: "purple"
        source: card.allClaimed ? "check" : "gems_2"

        Chip {
            objectName: "rewardText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -Theme.smallGap }
            visible: !card.allClaimed
            role: "label"
            text: "5"
        }
    }
    Paragraph {
        id: description
        x: picture.x + picture.width + Theme.gap
        y: Theme.gap
        width: (card.allClaimed ? card.width : claim.x) - x - Theme.gap
        height: card.allClaimed ? picture.height : 100
        term: card.allClaimed ? "ConsecutiveAdsAllClaimed" : "ConsecutiveAdsDescriptionText"
    }
    Bar {
        objectName: "ladderProgress"
        x: description.x + Theme.gap
        y: 134
        width: description.width - Theme.gap
        height: 52
        visible: !card.allClaimed
        value: 0
        fillColor: Theme.face("purple")

        Icon { x: -Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 68; source: "video" }
    }
    Button {
        id: claim
        objectName: "claimLadderButton"
        anchors.verticalCenter: parent.verticalCenter
        x: card.width - width - Theme.gap
        width: 204
        height: 108
        visible: !card.allClaimed
        term: "Claim"
    }
}
