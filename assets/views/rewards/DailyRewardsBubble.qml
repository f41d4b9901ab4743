import QtQuick
import "../kit"

Item {
    id: bubble

    property bool rewardWaiting: true

    width: button.width
    height: button.height

    Sunburst { anchors.centerIn: parent; visible: bubble.rewardWaiting; size: 260 }
    RoundButton {
        id: button
        objectName: "dailyRewardsButton"
        tone: "orange"
        icon: "gift"
        term: "HudDailyRewards"

        Badge { visible: bubble.rewardWaiting }
    }
}
