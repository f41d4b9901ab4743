import QtQuick
import "../kit"

Dialog {
    id: panel

    term: "DailyRewardsTitle"
    tone: "orange"
    spacing: Theme.gap

    Paragraph { term: "DailyRewardsDescription" }
    Grid {
        columns: 3
        spacing: 16

        DailyRewardCard { objectName: "day1" }
        DailyRewardCard { objectName: "day2" }
        DailyRewardCard { objectName: "day3" }
        DailyRewardCard { objectName: "day4" }
        DailyRewardCard { objectName: "day5" }
        DailyRewardCard { objectName: "day6" }
    }
    DailyRewardCard {
        objectName: "day7"
        width: panel.pageWidth
        height: 350
        wide: true
        tone: "cream"

        Paragraph { objectName: "genericText"; visible: text !== ""; role: "tab"; color: Theme.accentInk }
        Paragraph { objectName: "schoolText"; visible: text !== ""; role: "stat" }
        Well {
            visible: happiness.text !== ""
            width: parent.width
            height: 116

            Row {
                anchors.centerIn: parent
                spacing: Theme.margin

                Label { id: happiness; objectName: "happinessText"; anchors.verticalCenter: parent.verticalCenter; role: "counter" }
                Label { objectName: "stats1" }
                Label { objectName: "stats2" }
                Label { objectName: "stats3" }
            }
        }
    }
    Button { objectName: "collectDailyRewardButton"; width: 480; icon: interactable ? "" : "clock"; text: "Claim" }
}
